#pragma once

#include <string>

#include "engine/core/Component.h"

namespace NuvUtils {

// Makes the product's score keeper in the first scene, once the product configuration has
// given the save-file folder.
class ScoreKeeperCreator : public engine::Component {
  public:
    ScoreKeeperCreator() = default;
    ScoreKeeperCreator(const ScoreKeeperCreator&) = default;

    void Start() override;

    // The player profile the scores belong to.
    std::string profileName = "default";
    // Keep only the best score of each game.
    bool saveHighScoreOnly = true;
};

}  // namespace NuvUtils
