/*
 * Creates the score keeper when the component starts, passing its two settings and a new default
 * scene-name handler.
 */
#include "src/shell/ScoreKeeperCreator.h"

#include <memory>

#include "src/data/ScoreKeeper.h"
#include "src/shell/DefaultSceneNameHandler.h"

namespace NuvUtils {

void ScoreKeeperCreator::Start() {
    Data::ScoreKeeper::createInstance(profileName, saveHighScoreOnly,
                                      std::make_shared<DefaultSceneNameHandler>());
}

}  // namespace NuvUtils
