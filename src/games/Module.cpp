/*
 * Registers the mini-games' components, their data records and one enum with the engine's
 * ComponentRegistry, tying name strings to C++ types and member pointers. registerModule is the
 * entry point and calls one file-local helper per game; where a helper registers several types,
 * the game's own component comes last. The helpers share no state and touch no live game object,
 * as they pass on only names and member addresses. A wrong member name fails to compile, but a
 * misspelt string does not, so the strings have to be checked by eye.
 */
#include "src/games/Module.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "src/games/AnimalFood.h"
#include "src/games/AnimalMouseController.h"
#include "src/games/AnimalsSortGame.h"
#include "src/games/AreaDefinition.h"
#include "src/games/Body.h"
#include "src/games/BodyPartController.h"
#include "src/games/CardBodyGame.h"
#include "src/games/ChooseCorectPictureForLogicString.h"
#include "src/games/ChooseTheRightRoom.h"
#include "src/games/ClickTheCorrectArea.h"
#include "src/games/CraftsmenGame.h"
#include "src/games/CraftsmenObject.h"
#include "src/games/FamilyDifferenceGame.h"
#include "src/games/FindTheRightSquarel.h"
#include "src/games/Fridge.h"
#include "src/games/FruitBox.h"
#include "src/games/FruitDefinition.h"
#include "src/games/FruitJoinGame.h"
#include "src/games/Kid.h"
#include "src/games/LineDrawer.h"
#include "src/games/Pipe.h"
#include "src/games/PipeElement.h"
#include "src/games/PipeElementEvent.h"
#include "src/games/PipeElementGrid.h"
#include "src/games/PipeGameMain.h"
#include "src/games/PipeGamePoint.h"
#include "src/games/PipeLevel.h"
#include "src/games/ProtectKidFromRain.h"
#include "src/games/SensoryOrgansDefinition.h"
#include "src/games/SensoryOrgansRecognitionGame.h"
#include "src/games/SortAnimal.h"
#include "src/games/SquarrelMouseOver.h"
#include "src/games/VegetablePicker.h"

namespace NuvUtils::Games {

namespace {

using engine::ComponentRegistry;

// The member pointers are formed outside the classes, so a member listed in this or another helper
// must be accessible from here; making it private breaks the build.
void registerClickTheCorrectArea() {
    // Data types such as AreaDefinition go in through record, while add takes the components, such
    // as Kid and LineDrawer, which derive from engine::Component.
    ComponentRegistry::record<AreaDefinition>("AreaDefinition")
        .field("pictureID", &AreaDefinition::pictureID)
        .field("_answers", &AreaDefinition::_answers)
        .field("_clickableTargets", &AreaDefinition::_clickableTargets);
    // The life field is spelled `_lifeHUD` here alone; the other games have `_lifeHud` or
    // `lifeHUD`. Each string repeats its member's spelling letter for letter, so a field line
    // copied from another game needs both its string and its pointer adapted.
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

// Two components are registered here, and no record. The string and the template argument are
// separate: renaming the C++ class leaves the registered name as it was until the string is
// changed too.
void registerCraftsmenGame() {
    ComponentRegistry::add<CraftsmenObject>("CraftsmenObject")
        .field("_coloredSprite", &CraftsmenObject::_coloredSprite);
    // The question count is `toAsk` without an underscore, although the fields around it have one;
    // ChooseTheRightRoom, for example, spells it `_toAsk`.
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

// SortAnimal brings a single field, `_scale`, so its chain fits on one line. The game itself has
// parallel fields for farm and forest: an area and a set of positions for each, to be kept in
// pairs when one is renamed or removed.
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

// The audio clips belong to the record, as `_audioClips`, next to the pictures and sentences with
// the same `typeID`. The game component therefore has no `_clips` field of its own, only the good
// and bad effect clips.
void registerSensoryOrgansRecognitionGame() {
    ComponentRegistry::record<SensoryOrgansDefinition>("SensoryOrgansDefinition")
        .field("typeID", &SensoryOrgansDefinition::typeID)
        .field("_pictures", &SensoryOrgansDefinition::_pictures)
        .field("_sentences", &SensoryOrgansDefinition::_sentences)
        .field("_audioClips", &SensoryOrgansDefinition::_audioClips);
    using G = SensoryOrgansRecognitionGame;
    // G is a block-local alias, so other helpers can reuse the letter for their own game. The
    // material is `_grayscaleMaterial` with a small s here, but `_grayScaleMaterial` in
    // ChooseTheRightRoom and ChooseCorectPictureForLogicString.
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

// One component with nothing to register beside it. Its two templates and its positions are fields
// of the game itself, so there is no separate record to keep in step.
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

// The largest group: an enum, a nested record and the components from single pipes up to
// PipeGameMain, which comes last. PipeGamePoint and PipeLevel each have their own `_atachedGrid`
// field, so renaming one does not cover the other.
void registerPipeGame() {
    // Gives the enum's two values their text names. A value added to PipeElementType has no name
    // here until a pair is added to this list.
    ComponentRegistry::enumeration<PipeElementType>(
        {{"STRAIT", PipeElementType::STRAIT}, {"CURVE", PipeElementType::CURVE}});
    // ColliderPair is nested in Pipe, so the registered name joins the two with a dot where C++
    // writes `Pipe::ColliderPair`.
    ComponentRegistry::record<Pipe::ColliderPair>("Pipe.ColliderPair")
        .field("col1", &Pipe::ColliderPair::col1)
        .field("col2", &Pipe::ColliderPair::col2);
    ComponentRegistry::add<Pipe>("Pipe").field("colliders", &Pipe::colliders);
    // For `children` and `_currentChild` the value type is written out instead of being deduced
    // from the member pointer. If either member changes its type, the type in the angle brackets
    // has to change with it; the other four fields follow their members by themselves.
    ComponentRegistry::add<PipeElement>("PipeElement")
        .field<std::vector<engine::Ref<engine::GameObject>>>("children", &PipeElement::children)
        .field<uint32_t>("_currentChild", &PipeElement::_currentChild)
        .field("_elementType", &PipeElement::_elementType)
        .field("_oldElementType", &PipeElement::_oldElementType)
        .field("_startsFromGoodStation", &PipeElement::_startsFromGoodStation)
        .field("_end", &PipeElement::_end);
    // Registered by name only, like PipeElementEvent below: neither has a field listed, so a
    // member added to them needs its own field call to be exposed.
    ComponentRegistry::add<PipeElementGrid>("PipeElementGrid");
    ComponentRegistry::add<PipeElementEvent>("PipeElementEvent");
    // Only the material is listed. usedNames and OnLineDrawComplete are public too, but they are
    // filled and subscribed at run time, and kSegmentSeconds is static, so it has no member
    // pointer. The registered material is a starting value, since DrawLineAnimated can replace it.
    ComponentRegistry::add<LineDrawer>("LineDrawer")
        .field("lineMaterial", &LineDrawer::lineMaterial);
    ComponentRegistry::add<PipeGamePoint>("PipeGamePoint")
        .field("_pipeLevelManager", &PipeGamePoint::_pipeLevelManager)
        .field("_atachedGrid", &PipeGamePoint::_atachedGrid)
        .field("_lineDrawer", &PipeGamePoint::_lineDrawer)
        .field("startPoint", &PipeGamePoint::startPoint)
        .field("endPoint", &PipeGamePoint::endPoint)
        .field("firstPipe", &PipeGamePoint::firstPipe);
    // `canClick` is an ordinary registered field of the level, next to its move speed, not state
    // kept out of the registry as LineDrawer's usedNames is.
    ComponentRegistry::add<PipeLevel>("PipeLevel")
        .field("_goodTarget", &PipeLevel::_goodTarget)
        .field("_atachedGrid", &PipeLevel::_atachedGrid)
        .field("bubuMoveSpeed", &PipeLevel::bubuMoveSpeed)
        .field("canClick", &PipeLevel::canClick);
    // The success effect is called `_starsEffect` here, where many other games have `_starsFX`.
    // The component also lists a third effect clip, `_clickFXClip`, and has no question count
    // among its fields; `_pipeLevels` is there instead.
    ComponentRegistry::add<PipeGameMain>("PipeGameMain")
        .field("_starsEffect", &PipeGameMain::_starsEffect)
        .field("_lifeHud", &PipeGameMain::_lifeHud)
        .field("_clickFXClip", &PipeGameMain::_clickFXClip)
        .field("_goodFXClip", &PipeGameMain::_goodFXClip)
        .field("_badFXClip", &PipeGameMain::_badFXClip)
        .field("_pipeLevels", &PipeGameMain::_pipeLevels);
}

// The spelling `Corect` belongs to the class name and is repeated in the registered string.
// Correcting it in one place only would make the two differ.
void registerLogicStringGame() {
    using G = ChooseCorectPictureForLogicString;
    ComponentRegistry::add<G>("ChooseCorectPictureForLogicString")
        .field("_lifeHud", &G::_lifeHud)
        .field("_goodFXClip", &G::_goodFXClip)
        .field("_badFXClip", &G::_badFXClip)
        .field("_starsFX", &G::_starsFX)
        .field("_grayScaleMaterial", &G::_grayScaleMaterial)
        .field("_toAsk", &G::_toAsk)
        .field("_p1", &G::_p1)
        .field("_p2", &G::_p2)
        .field("_answerPositions", &G::_answerPositions)
        .field("_missing", &G::_missing)
        .field("_pictureTemplate", &G::_pictureTemplate);
}

// Registers SquarrelMouseOver and then the game that goes with it. The class names themselves
// spell the animal in two ways, `Squarel` and `Squarrel`, and the strings keep each spelling as it
// stands.
void registerFindTheRightSquarel() {
    ComponentRegistry::add<SquarrelMouseOver>("SquarrelMouseOver")
        .field("spriteRenderer", &SquarrelMouseOver::spriteRenderer)
        .field("alphaWhenNotMouseOver", &SquarrelMouseOver::alphaWhenNotMouseOver)
        .field("alphaWhenMouseOver", &SquarrelMouseOver::alphaWhenMouseOver)
        .field("canMouseOver", &SquarrelMouseOver::canMouseOver);
    // Underscores are mixed within this one component: the clips have them, while `lifeHUD`,
    // `goodEffect` and `toAsk` do not. The prefix therefore says nothing about whether a member is
    // registered.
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

// AnimalMouseController has a `mainScript` field, and is registered ahead of AnimalFood. The count
// here is `toAskPerFoodType`, not the plain `toAsk` or `_toAsk` of other games, so code or data
// copied from them does not fit this field.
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

// Three types: the BodyPartController component, the Body record and the game. Body goes through
// record, and its member `_body` differs from the type name only in the underscore and the
// capital.
void registerCardBodyGame() {
    ComponentRegistry::add<BodyPartController>("BodyPartController")
        .field("_arrowLeft", &BodyPartController::_arrowLeft)
        .field("_arrowRight", &BodyPartController::_arrowRight)
        .field("_itemsTemplate", &BodyPartController::_itemsTemplate)
        .field("_offset", &BodyPartController::_offset);
    ComponentRegistry::record<Body>("Body")
        .field("_head", &Body::_head)
        .field("_body", &Body::_body)
        .field("_foots", &Body::_foots)
        .field("_sentence", &Body::_sentence);
    // Most things come twice, once for the boy and once for the girl: parent, body, body
    // controller and check button. A field added for one side usually needs its twin here, in the
    // same form. `boyParent` and `girlParent` have no underscore, unlike the other pairs.
    ComponentRegistry::add<CardBodyGame>("CardBodyGame")
        .field("_lifeHud", &CardBodyGame::_lifeHud)
        .field("_starsFX", &CardBodyGame::_starsFX)
        .field("_clips", &CardBodyGame::_clips)
        .field("_goodFXClip", &CardBodyGame::_goodFXClip)
        .field("_badFXClip", &CardBodyGame::_badFXClip)
        .field("_clickFXClip", &CardBodyGame::_clickFXClip)
        .field("boyParent", &CardBodyGame::boyParent)
        .field("girlParent", &CardBodyGame::girlParent)
        .field("_boy", &CardBodyGame::_boy)
        .field("_girl", &CardBodyGame::_girl)
        .field("_boyBodyController", &CardBodyGame::_boyBodyController)
        .field("_girlBodyController", &CardBodyGame::_girlBodyController)
        .field("_boyCheckButton", &CardBodyGame::_boyCheckButton)
        .field("_girlCheckButton", &CardBodyGame::_girlCheckButton)
        .field("_relistenButton", &CardBodyGame::_relistenButton)
        .field("toAsk", &CardBodyGame::toAsk);
}

// No question count is listed for this game, nor for FruitBox and Fridge; a count added to one of
// these classes would need a field line here before the registry knows of it.
void registerVegetablePicker() {
    ComponentRegistry::add<VegetablePicker>("VegetablePicker")
        .field("_clips", &VegetablePicker::_clips)
        .field("lifeHUD", &VegetablePicker::lifeHUD)
        .field("goodEffect", &VegetablePicker::goodEffect)
        .field("_goodFXClip", &VegetablePicker::_goodFXClip)
        .field("_badFXClip", &VegetablePicker::_badFXClip)
        .field("girlSequence", &VegetablePicker::girlSequence)
        .field("numbersSequences", &VegetablePicker::numbersSequences)
        .field("vegetablesSequences", &VegetablePicker::vegetablesSequences)
        .field("checkButtons", &VegetablePicker::checkButtons)
        .field("vegetables", &VegetablePicker::vegetables)
        .field("checkedVegetables", &VegetablePicker::checkedVegetables)
        .field("moveTime", &VegetablePicker::moveTime);
}

// One component again. `checkButton` is singular here, while VegetablePicker and Fridge have
// `checkButtons`, so a field line copied between them does not compile until its pointer is
// changed, and its string must be changed as well.
void registerFruitBox() {
    ComponentRegistry::add<FruitBox>("FruitBox")
        .field("_clips", &FruitBox::_clips)
        .field("lifeHUD", &FruitBox::lifeHUD)
        .field("goodEffect", &FruitBox::goodEffect)
        .field("_goodFXClip", &FruitBox::_goodFXClip)
        .field("_badFXClip", &FruitBox::_badFXClip)
        .field("fruitsOnTable", &FruitBox::fruitsOnTable)
        .field("fruitsParents", &FruitBox::fruitsParents)
        .field("squares", &FruitBox::squares)
        .field("checkButton", &FruitBox::checkButton);
}

void registerProtectKidFromRain() {
    // Whether the umbrella is open is not a field: Kid reads it from the active flag of
    // `_openedUmbrellaSequence`. Either umbrella reference may be empty, since Kid tests both
    // before using them.
    ComponentRegistry::add<Kid>("Kid")
        .field("_kidSequence", &Kid::_kidSequence)
        .field("_openedUmbrellaSequence", &Kid::_openedUmbrellaSequence)
        .field("_closedUmbrellaSequence", &Kid::_closedUmbrellaSequence)
        .field("_kidID", &Kid::_kidID);
    using G = ProtectKidFromRain;
    // Besides the usual good and bad clips, this game lists `_thunderClip` and `_rainClip` as
    // fields of their own, not as entries of a `_clips` list.
    ComponentRegistry::add<G>("ProtectKidFromRain")
        .field("_lifeHud", &G::_lifeHud)
        .field("_starsFX", &G::_starsFX)
        .field("_goodFXClip", &G::_goodFXClip)
        .field("_badFXClip", &G::_badFXClip)
        .field("_thunderClip", &G::_thunderClip)
        .field("_rainClip", &G::_rainClip)
        .field("_toAsk", &G::_toAsk)
        .field("_rainTransformImpact", &G::_rainTransformImpact)
        .field("_rainTransformNoImpact", &G::_rainTransformNoImpact)
        .field("_lightningTemplate", &G::_lightningTemplate)
        .field("_spawnPoints", &G::_spawnPoints)
        .field("_clouds", &G::_clouds)
        .field("_kidTemplate", &G::_kidTemplate)
        .field("_lightningDelay", &G::_lightningDelay);
}

// The star fields are easy to mix up: `_starsFX` is separate from `_starContainer`,
// `_starTemplate` and `_starColored`. Each string has to stay beside its own pointer, because
// swapping two strings still compiles.
void registerFamilyDifferenceGame() {
    using G = FamilyDifferenceGame;
    ComponentRegistry::add<G>("FamilyDifferenceGame")
        .field("_lifeHud", &G::_lifeHud)
        .field("_goodFXClip", &G::_goodFXClip)
        .field("_badFXClip", &G::_badFXClip)
        .field("_starsFX", &G::_starsFX)
        .field("_starContainer", &G::_starContainer)
        .field("_starTemplate", &G::_starTemplate)
        .field("_starColored", &G::_starColored)
        .field("_toAsk", &G::_toAsk)
        .field("_leftFamilyTemplate", &G::_leftFamilyTemplate)
        .field("_rightFamilyTemplate", &G::_rightFamilyTemplate);
}

// The fruit's name and its whole and half forms are kept together in one FruitDefinition record,
// while the positions for whole and half fruits are fields of the game.
void registerFruitJoinGame() {
    ComponentRegistry::record<FruitDefinition>("FruitDefinition")
        .field("fruitName", &FruitDefinition::fruitName)
        .field("_wholeFruit", &FruitDefinition::_wholeFruit)
        .field("_halfFruit", &FruitDefinition::_halfFruit);
    // `_fruitDefintion` is the member's real spelling, one letter short of the record's name
    // FruitDefinition, and the string repeats it.
    ComponentRegistry::add<FruitJoinGame>("FruitJoinGame")
        .field("_lifeHud", &FruitJoinGame::_lifeHud)
        .field("_goodFXClip", &FruitJoinGame::_goodFXClip)
        .field("_badFXClip", &FruitJoinGame::_badFXClip)
        .field("_starsFX", &FruitJoinGame::_starsFX)
        .field("_toAsk", &FruitJoinGame::_toAsk)
        .field("_wholeFruitPositions", &FruitJoinGame::_wholeFruitPositions)
        .field("_halfFruitPositions", &FruitJoinGame::_halfFruitPositions)
        .field("_fruitDefintion", &FruitJoinGame::_fruitDefintion);
}

// The longest field list of the single-component helpers. Sounds that GameFrame builds at run
// time, such as goodFXSound, are not listed here or in the other helpers; only the clips are.
void registerFridge() {
    ComponentRegistry::add<Fridge>("Fridge")
        .field("_clips", &Fridge::_clips)
        .field("lifeHUD", &Fridge::lifeHUD)
        .field("goodEffect", &Fridge::goodEffect)
        .field("_goodFXClip", &Fridge::_goodFXClip)
        .field("_badFXClip", &Fridge::_badFXClip)
        .field("items", &Fridge::items)
        .field("itemsOnList", &Fridge::itemsOnList)
        .field("itemsParents", &Fridge::itemsParents)
        .field("checkButtons", &Fridge::checkButtons)
        .field("indexesForItemsInGroups", &Fridge::indexesForItemsInGroups)
        .field("basketTransforms", &Fridge::basketTransforms)
        .field("aboveBasketPosition", &Fridge::aboveBasketPosition)
        .field("itemMoveSpeed", &Fridge::itemMoveSpeed)
        .field("blinkingTime", &Fridge::blinkingTime);
}

}  // namespace

// The helpers are local to this file, so one that is not called here leaves its types
// unregistered. A new game needs three edits: its header among the includes, a helper in the
// unnamed namespace and a call in this list. No flag records that the function has run, so a
// second call repeats every registration.
void registerModule() {
    registerClickTheCorrectArea();
    registerCraftsmenGame();
    registerAnimalsSortGame();
    registerSensoryOrgansRecognitionGame();
    registerChooseTheRightRoom();
    registerPipeGame();
    registerLogicStringGame();
    registerFindTheRightSquarel();
    registerAnimalFood();
    registerCardBodyGame();
    registerVegetablePicker();
    registerFruitBox();
    registerProtectKidFromRain();
    registerFamilyDifferenceGame();
    registerFruitJoinGame();
    registerFridge();
}

}  // namespace NuvUtils::Games
