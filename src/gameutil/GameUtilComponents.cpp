/*
 * Binds the toolkit's classes to the text names that scene and prefab files use for them, and
 * binds chosen members to field names. One function does it in chained calls: each record or add
 * call opens a type, and the field calls behind it attach members to that type. FlappyChar depends
 * on the same registry at run time, since it looks up the type names of the objects under a tap
 * and compares them with its exception list.
 */
#include "src/gameutil/GameUtilComponents.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "src/gameutil/ArrowKeyMover.h"
#include "src/gameutil/Blinker.h"
#include "src/gameutil/FlappyChar.h"
#include "src/gameutil/GridConstrucor.h"
#include "src/gameutil/GridRep.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/LookAtMouse.h"
#include "src/gameutil/MathKeyboard.h"
#include "src/gameutil/MathNumberTyper.h"
#include "src/gameutil/MultiDimensionalObjectArray.h"
#include "src/gameutil/NumberRange.h"
#include "src/gameutil/ObjectResetter.h"
#include "src/gameutil/RocketChar.h"
#include "src/gameutil/SimpleCalcGenerator.h"

namespace NuvUtils::GameUtil {

using engine::ComponentRegistry;

// The names are plain strings paired by hand with member pointers, so the compiler cannot notice
// when the two drift apart. Each field string repeats its member's spelling exactly, unusual
// spellings included. Renaming a member in code leaves its string valid, whereas changing the
// string also means changing the files that use it.
void RegisterGameUtilComponents() {
    ComponentRegistry::record<NumberRange>("NumberRange")
        .field("nrMin", &NumberRange::nrMin)
        .field("nrMax", &NumberRange::nrMax)
        .field("_name", &NumberRange::_name);
    // This is the row type of GridRep, whose grid is a vector of such records, one per row, each
    // holding its list of cell references. The field's value type is spelled out as a template
    // argument instead of being deduced from the member pointer.
    ComponentRegistry::record<MultiDimensionalObjectArray>("MultiDimensionalObjectArray")
        .field<std::vector<engine::Ref<engine::GameObject>>>(
            "elements", &MultiDimensionalObjectArray::elements);

    // GridRep is an alias for one instantiation of GridRepGenereic, so this name covers boards of
    // plain game objects; a board with another cell type is a different class and needs its own
    // entry. If grid is left empty, SetupGrid fills it from the child objects. rowRandom and
    // cellRandom have no field because SetupGrid makes both from the grid's size.
    ComponentRegistry::add<GridRep>("GridRep").field("grid", &GridRep::grid);
    // cellWidth and cellHeigth have no field, as Update overwrites them from the template's
    // collider before it builds.
    ComponentRegistry::add<GridConstrucor>("GridConstrucor")
        .field("rows", &GridConstrucor::rows)
        .field("cols", &GridConstrucor::cols)
        .field("CellTemplate", &GridConstrucor::CellTemplate);

    ComponentRegistry::add<LifeHUD>("LifeHUD").field("hearts", &LifeHUD::hearts);
    ComponentRegistry::add<ObjectResetter>("ObjectResetter")
        .field("ResetColor", &ObjectResetter::ResetColor);
    ComponentRegistry::add<LookAtMouse>("LookAtMouse")
        .field("AutoLook", &LookAtMouse::AutoLook)
        .field("clamp", &LookAtMouse::clamp)
        .field("minAngle", &LookAtMouse::minAngle)
        .field("maxAngle", &LookAtMouse::maxAngle);
    // dead and body have no field: the character starts out dead until code calls Init, and Awake
    // fetches the body from the object.
    ComponentRegistry::add<FlappyChar>("FlappyChar")
        .field("hitExceptionScriptNames", &FlappyChar::hitExceptionScriptNames)
        .field("forceToAdd", &FlappyChar::forceToAdd)
        .field("speed", &FlappyChar::speed);
    // blinkerActive and needsReactivation are running state and stay unregistered, so both begin
    // as true from their initialisers.
    ComponentRegistry::add<Blinker>("Blinker")
        .field("fullColor", &Blinker::fullColor)
        .field("blinkColor", &Blinker::blinkColor)
        .field("blinkDuration", &Blinker::blinkDuration)
        .field("blink", &Blinker::blink)
        .field("hideAfterDisplay", &Blinker::hideAfterDisplay)
        .field("blinkerRenderer", &Blinker::blinkerRenderer);
    ComponentRegistry::add<MathKeyboard>("MathKeyboard")
        .field("numberKeys", &MathKeyboard::numberKeys)
        .field("AddKey", &MathKeyboard::AddKey)
        .field("SubKey", &MathKeyboard::SubKey)
        .field("MultiplyKey", &MathKeyboard::MultiplyKey)
        .field("DivideKey", &MathKeyboard::DivideKey)
        .field("DeleteKey", &MathKeyboard::DeleteKey)
        .field("EqualKey", &MathKeyboard::EqualKey);
    ComponentRegistry::add<MathNumberTyper>("MathNumberTyper")
        .field("keyboard", &MathNumberTyper::keyboard)
        .field("useBlinkers", &MathNumberTyper::useBlinkers)
        .field("carretBlinkers", &MathNumberTyper::carretBlinkers)
        .field("digits", &MathNumberTyper::digits)
        .field("NoValueIndex", &MathNumberTyper::NoValueIndex)
        .field("canType", &MathNumberTyper::canType)
        .field("currentTypingIndex", &MathNumberTyper::currentTypingIndex);
    ComponentRegistry::add<ArrowKeyMover>("ArrowKeyMover")
        .field("canMove", &ArrowKeyMover::canMove)
        .field("canMoveUp", &ArrowKeyMover::canMoveUp)
        .field("canMoveDown", &ArrowKeyMover::canMoveDown)
        .field("canMoveRight", &ArrowKeyMover::canMoveRight)
        .field("canMoveLeft", &ArrowKeyMover::canMoveLeft)
        .field("horizontalSpeed", &ArrowKeyMover::horizontalSpeed)
        .field("verticalSpeed", &ArrowKeyMover::verticalSpeed)
        .field("minX", &ArrowKeyMover::minX)
        .field("maxX", &ArrowKeyMover::maxX)
        .field("minY", &ArrowKeyMover::minY)
        .field("maxY", &ArrowKeyMover::maxY)
        .field("upArrow", &ArrowKeyMover::upArrow)
        .field("downArrow", &ArrowKeyMover::downArrow)
        .field("leftArrow", &ArrowKeyMover::leftArrow)
        .field("rightArrow", &ArrowKeyMover::rightArrow);
    // Six of these field names also occur on ArrowKeyMover, but each chain binds them to its own
    // class, so a change to one entry does not carry over to the other.
    ComponentRegistry::add<RocketChar>("RocketChar")
        .field("exceptioNames", &RocketChar::exceptioNames)
        .field("canMove", &RocketChar::canMove)
        .field("minX", &RocketChar::minX)
        .field("maxX", &RocketChar::maxX)
        .field("leftArrow", &RocketChar::leftArrow)
        .field("rightArrow", &RocketChar::rightArrow)
        .field("horizontalSpeed", &RocketChar::horizontalSpeed)
        .field("jumpMaxForce", &RocketChar::jumpMaxForce);

    using MathUtil::SimpleCalcGenerator;
    // The class lives in the MathUtil namespace, while its registered name has no qualifier, like
    // the others here.
    ComponentRegistry::add<SimpleCalcGenerator>("SimpleCalcGenerator")
        .field("useAddition", &SimpleCalcGenerator::useAddition)
        .field("useSubstraction", &SimpleCalcGenerator::useSubstraction)
        .field("useMultiplication", &SimpleCalcGenerator::useMultiplication)
        .field("useDivision", &SimpleCalcGenerator::useDivision)
        .field("canHaveTrecere", &SimpleCalcGenerator::canHaveTrecere)
        .field("mustHaveTrecere", &SimpleCalcGenerator::mustHaveTrecere)
        .field("specialTrecereCheck", &SimpleCalcGenerator::specialTrecereCheck)
        .field("specialTrecereCheckParams", &SimpleCalcGenerator::specialTrecereCheckParams)
        .field("multiplicationCanInvertTerms", &SimpleCalcGenerator::multiplicationCanInvertTerms)
        .field("firstTermRange", &SimpleCalcGenerator::firstTermRange)
        .field("secondTermRange", &SimpleCalcGenerator::secondTermRange)
        .field("resultRange", &SimpleCalcGenerator::resultRange);
}

}  // namespace NuvUtils::GameUtil
