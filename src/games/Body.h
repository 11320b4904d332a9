#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace NuvUtils::Games {

// One card to dress: the variants that are right for each part (their names are compared with
// the variants the carousels show) and the sentence that describes them.
struct Body {
    engine::Ref<engine::GameObject> _head;
    engine::Ref<engine::GameObject> _body;
    engine::Ref<engine::GameObject> _foots;
    std::string _sentence;
};

}  // namespace NuvUtils::Games
