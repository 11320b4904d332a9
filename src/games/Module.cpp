#include "src/games/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "src/games/AnimalFood.h"
#include "src/games/AnimalMouseController.h"
#include "src/games/AnimalsSortGame.h"
#include "src/games/AreaDefinition.h"
#include "src/games/ChooseTheRightRoom.h"
#include "src/games/ClickTheCorrectArea.h"
#include "src/games/CraftsmenGame.h"
#include "src/games/CraftsmenObject.h"
#include "src/games/FindTheRightSquarel.h"
#include "src/games/SensoryOrgansDefinition.h"
#include "src/games/SensoryOrgansRecognitionGame.h"
#include "src/games/SortAnimal.h"
#include "src/games/SquarrelMouseOver.h"

namespace NuvUtils::Games {

namespace {

using engine::ComponentRegistry;

void registerClickTheCorrectArea() {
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

void registerCraftsmenGame() {
    ComponentRegistry::add<CraftsmenObject>("CraftsmenObject")
        .field("_coloredSprite", &CraftsmenObject::_coloredSprite);
    ComponentRegistry::add<CraftsmenGame>("CraftsmenGame")
        .field("_lifeHud", &CraftsmenGame::_lifeHud)
        .field("_goodFXClip", &CraftsmenGame::_goodFXClip)
        .field("_badFXClip", &CraftsmenGame::_badFXClip)
        .field("_starsFX", &CraftsmenGame::_starsFX)
        .field("_spawnPositions", &CraftsmenGame::_spawnPositions)
        .field("_tempCenterPosition", &CraftsmenGame::_tempCenterPosition)
        .field("_craftsmenItem", &CraftsmenGame::_craftsmenItem)
        .field("_craftsmen", &CraftsmenGame::_craftsmen)
        .field("toAsk", &CraftsmenGame::toAsk);
}

void registerAnimalsSortGame() {
    ComponentRegistry::add<SortAnimal>("SortAnimal").field("_scale", &SortAnimal::_scale);
    ComponentRegistry::add<AnimalsSortGame>("AnimalsSortGame")
        .field("_lifeHud", &AnimalsSortGame::_lifeHud)
        .field("_goodFXClip", &AnimalsSortGame::_goodFXClip)
        .field("_badFXClip", &AnimalsSortGame::_badFXClip)
        .field("_starsFX", &AnimalsSortGame::_starsFX)
        .field("_forest", &AnimalsSortGame::_forest)
        .field("_farm", &AnimalsSortGame::_farm)
        .field("_farmPositions", &AnimalsSortGame::_farmPositions)
        .field("_forestPositions", &AnimalsSortGame::_forestPositions)
        .field("toAsk", &AnimalsSortGame::toAsk)
        .field("_bubbleAnimalsTemplate", &AnimalsSortGame::_bubbleAnimalsTemplate);
}

void registerSensoryOrgansRecognitionGame() {
    ComponentRegistry::record<SensoryOrgansDefinition>("SensoryOrgansDefinition")
        .field("typeID", &SensoryOrgansDefinition::typeID)
        .field("_pictures", &SensoryOrgansDefinition::_pictures)
        .field("_sentences", &SensoryOrgansDefinition::_sentences)
        .field("_audioClips", &SensoryOrgansDefinition::_audioClips);
    using G = SensoryOrgansRecognitionGame;
    ComponentRegistry::add<G>("SensoryOrgansRecognitionGame")
        .field("_lifeHud", &G::_lifeHud)
        .field("_goodFXClip", &G::_goodFXClip)
        .field("_badFXClip", &G::_badFXClip)
        .field("_starsFX", &G::_starsFX)
        .field("_sensoryDefinitions", &G::_sensoryDefinitions)
        .field("_relistenButton", &G::_relistenButton)
        .field("_answers", &G::_answers)
        .field("_grayscaleMaterial", &G::_grayscaleMaterial)
        .field("_defaultMaterial", &G::_defaultMaterial)
        .field("toAsk", &G::toAsk);
}

void registerChooseTheRightRoom() {
    ComponentRegistry::add<ChooseTheRightRoom>("ChooseTheRightRoom")
        .field("_lifeHud", &ChooseTheRightRoom::_lifeHud)
        .field("_goodFXClip", &ChooseTheRightRoom::_goodFXClip)
        .field("_badFXClip", &ChooseTheRightRoom::_badFXClip)
        .field("_starsFX", &ChooseTheRightRoom::_starsFX)
        .field("_toAsk", &ChooseTheRightRoom::_toAsk)
        .field("_roomTemplate", &ChooseTheRightRoom::_roomTemplate)
        .field("_imageTemplate", &ChooseTheRightRoom::_imageTemplate)
        .field("_grayScaleMaterial", &ChooseTheRightRoom::_grayScaleMaterial)
        .field("_roomPositions", &ChooseTheRightRoom::_roomPositions);
}

void registerFindTheRightSquarel() {
    ComponentRegistry::add<SquarrelMouseOver>("SquarrelMouseOver")
        .field("spriteRenderer", &SquarrelMouseOver::spriteRenderer)
        .field("alphaWhenNotMouseOver", &SquarrelMouseOver::alphaWhenNotMouseOver)
        .field("alphaWhenMouseOver", &SquarrelMouseOver::alphaWhenMouseOver)
        .field("canMouseOver", &SquarrelMouseOver::canMouseOver);
    ComponentRegistry::add<FindTheRightSquarel>("FindTheRightSquarel")
        .field("_clips", &FindTheRightSquarel::_clips)
        .field("_goodFXClip", &FindTheRightSquarel::_goodFXClip)
        .field("_badFXClip", &FindTheRightSquarel::_badFXClip)
        .field("lifeHUD", &FindTheRightSquarel::lifeHUD)
        .field("goodEffect", &FindTheRightSquarel::goodEffect)
        .field("topSquarrel", &FindTheRightSquarel::topSquarrel)
        .field("bottomSquarrels", &FindTheRightSquarel::bottomSquarrels)
        .field("toAsk", &FindTheRightSquarel::toAsk);
}

void registerAnimalFood() {
    ComponentRegistry::add<AnimalMouseController>("AnimalMouseController")
        .field("shadow", &AnimalMouseController::shadow)
        .field("mainScript", &AnimalMouseController::mainScript);
    ComponentRegistry::add<AnimalFood>("AnimalFood")
        .field("_clips", &AnimalFood::_clips)
        .field("_goodFXClip", &AnimalFood::_goodFXClip)
        .field("_badFXClip", &AnimalFood::_badFXClip)
        .field("lifeHUD", &AnimalFood::lifeHUD)
        .field("goodEffect", &AnimalFood::goodEffect)
        .field("foodSequence", &AnimalFood::foodSequence)
        .field("foodTypeButtons", &AnimalFood::foodTypeButtons)
        .field("foodTypeRenderer", &AnimalFood::foodTypeRenderer)
        .field("foodMoveUpY", &AnimalFood::foodMoveUpY)
        .field("originalFoodPositionY", &AnimalFood::originalFoodPositionY)
        .field("foodMoveSpeed", &AnimalFood::foodMoveSpeed)
        .field("toAskPerFoodType", &AnimalFood::toAskPerFoodType);
}

}  // namespace

void registerModule() {
    registerClickTheCorrectArea();
    registerCraftsmenGame();
    registerAnimalsSortGame();
    registerSensoryOrgansRecognitionGame();
    registerChooseTheRightRoom();
    registerFindTheRightSquarel();
    registerAnimalFood();
}

}  // namespace NuvUtils::Games
