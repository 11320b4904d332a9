#pragma once

#include <memory>
#include <string>

#include "src/menus/ActionType.h"
#include "src/menus/IInterfaceActionNameParser.h"

namespace NuvUtils::Interface {

// One step of a chapter: a video, a game scene or a placeholder. Its target ends in the number
// of the chapter-screen element it belongs to (cap1part2, cap1game3). Edited in the scene data
// as part of the product configuration.
struct InterfaceAction {
    // An empty action, as the scene data starts it.
    InterfaceAction() = default;
    InterfaceAction(ActionType type, std::string target, ActionSubType subType);

    // The element this action belongs to, or null; the parser is made when missing.
    std::shared_ptr<IElement> parseName();
    // target + " - " + type + " - " + sub-type, for example cap1part2 - MOVIE - PART.
    std::string ToString() const;

    ActionType type = ActionType::GAME;
    ActionSubType subType = ActionSubType::NONE;
    // For MOVIE the video file name without extension; for GAME and JUMPER the scene name.
    std::string target;
    std::shared_ptr<IInterfaceActionNameParser> parser;
};

}  // namespace NuvUtils::Interface
