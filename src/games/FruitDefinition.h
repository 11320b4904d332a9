#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace NuvUtils::Games {

// One fruit of the joining game: its whole fruit and its half. Their object names start with
// the fruit's id ended by the first "_"; a half's name ends with "jumatate".
struct FruitDefinition {
    std::string fruitName;
    engine::Ref<engine::GameObject> _wholeFruit;
    engine::Ref<engine::GameObject> _halfFruit;
};

}  // namespace NuvUtils::Games
