#include "src/menus/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/menus/ActionType.h"
#include "src/menus/CapButtonResolver.h"
#include "src/menus/CapElementType.h"
#include "src/menus/CapitolInterface.h"
#include "src/menus/CapitolList.h"
#include "src/menus/DificultySelector.h"
#include "src/menus/Element.h"
#include "src/menus/GameCloseButton.h"
#include "src/menus/GameControl.h"
#include "src/menus/InterfaceAction.h"
#include "src/menus/InterfaceIndicator.h"
#include "src/menus/MainGameScript.h"
#include "src/menus/Mivo_GameCloseButton.h"
#include "src/menus/Mivo_MainGameScript.h"
#include "src/menus/OutroStars.h"

namespace NuvUtils::Interface {

void registerModule() {
    using engine::ComponentRegistry;
    ComponentRegistry::enumeration<ActionType>({{"GAME", ActionType::GAME},
                                                {"MOVIE", ActionType::MOVIE},
                                                {"JUMPER", ActionType::JUMPER},
                                                {"NONE", ActionType::NONE}});
    ComponentRegistry::enumeration<ActionSubType>(
        {{"NONE", ActionSubType::NONE},
         {"PART", ActionSubType::PART},
         {"GAME_INTRO", ActionSubType::GAME_INTRO},
         {"GAME_DIFICULTY", ActionSubType::GAME_DIFICULTY},
         {"NON_VISUAL", ActionSubType::NON_VISUAL},
         {"NONE_BLOCKING_OUTRO", ActionSubType::NONE_BLOCKING_OUTRO}});
    ComponentRegistry::enumeration<CapElementType>(
        {{"LESSON", CapElementType::LESSON}, {"GAME", CapElementType::GAME}});
    ComponentRegistry::record<InterfaceAction>("InterfaceAction")
        .field("type", &InterfaceAction::type)
        .field("subType", &InterfaceAction::subType)
        .field("target", &InterfaceAction::target);
    ComponentRegistry::record<CapitolList>("CapitolList").field("elements", &CapitolList::elements);

    ComponentRegistry::add<Element>("Element")
        .field("type", &Element::type)
        .field("ElementID", &Element::ElementID)
        .field("tryToResolve", &Element::tryToResolve);
    ComponentRegistry::add<InterfaceIndicator>("InterfaceIndicator")
        .field("indicators", &InterfaceIndicator::indicators);
    ComponentRegistry::add<CapitolInterface>("CapitolInterface")
        .field("backButton", &CapitolInterface::backButton)
        .field("indicator", &CapitolInterface::indicator)
        .field("playButton", &CapitolInterface::playButton)
        .field("capitols", &CapitolInterface::capitols)
        .field("skipNoneVisual", &CapitolInterface::skipNoneVisual);
    ComponentRegistry::add<CapButtonResolver>("CapButtonResolver");

    ComponentRegistry::add<MainGameScript>("MainGameScript");
    ComponentRegistry::add<Mivo_MainGameScript>("Mivo_MainGameScript");
    ComponentRegistry::add<OutroStars>("OutroStars")
        .field("litStars", &OutroStars::litStars)
        .field("emptyStars", &OutroStars::emptyStars);
    ComponentRegistry::add<GameControl>("GameControl")
        .field("continueButton", &GameControl::continueButton)
        .field("restartButton", &GameControl::restartButton);
    ComponentRegistry::add<GameCloseButton>("GameCloseButton")
        .field("canExit", &GameCloseButton::canExit);
    ComponentRegistry::add<Mivo_GameCloseButton>("Mivo_GameCloseButton");
    ComponentRegistry::add<DificultySelector>("DificultySelector")
        .field("medieButton", &DificultySelector::medieButton)
        .field("mareButton", &DificultySelector::mareButton);
}

}  // namespace NuvUtils::Interface
