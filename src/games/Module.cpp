#include "src/games/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "src/games/AreaDefinition.h"
#include "src/games/ClickTheCorrectArea.h"

namespace NuvUtils::Games {

namespace {

void registerClickTheCorrectArea() {
    using engine::ComponentRegistry;
    ComponentRegistry::record<AreaDefinition>("AreaDefinition")
        .field("pictureID", &AreaDefinition::pictureID)
        .field("_answers", &AreaDefinition::_answers)
        .field("_clickableTargets", &AreaDefinition::_clickableTargets);
    ComponentRegistry::add<ClickTheCorrectArea>("ClickTheCorrectArea")
        .field("_clips", &ClickTheCorrectArea::_clips)
        .field("_goodFXClip", &ClickTheCorrectArea::_goodFXClip)
        .field("_badFXClip", &ClickTheCorrectArea::_badFXClip)
        .field("_lifeHUD", &ClickTheCorrectArea::_lifeHUD)
        .field("_goodEffect", &ClickTheCorrectArea::_goodEffect)
        .field("_pictureSequence", &ClickTheCorrectArea::_pictureSequence)
        .field("_relistenButton", &ClickTheCorrectArea::_relistenButton)
        .field("areaDefinitions", &ClickTheCorrectArea::areaDefinitions)
        .field("_toAsk", &ClickTheCorrectArea::_toAsk);
}

}  // namespace

void registerModule() {
    registerClickTheCorrectArea();
}

}  // namespace NuvUtils::Games
