#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace NuvUtils::Games {

// One picture of the area game: the answer names and the areas they belong to, aligned by
// index. Each area has a first child (its cover) and a child "bubu" (the mark when found).
struct AreaDefinition {
    std::string pictureID;
    std::vector<std::string> _answers;
    std::vector<engine::Ref<engine::GameObject>> _clickableTargets;
};

}  // namespace NuvUtils::Games
