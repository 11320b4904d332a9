#include "src/gameutil/GameUtilComponents.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "src/gameutil/Blinker.h"
#include "src/gameutil/FlappyChar.h"
#include "src/gameutil/GridConstrucor.h"
#include "src/gameutil/GridRep.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/LookAtMouse.h"
#include "src/gameutil/MultiDimensionalObjectArray.h"
#include "src/gameutil/NumberRange.h"
#include "src/gameutil/ObjectResetter.h"
#include "src/gameutil/SimpleCalcGenerator.h"

namespace NuvUtils::GameUtil {

using engine::ComponentRegistry;

void RegisterGameUtilComponents() {
    ComponentRegistry::record<NumberRange>("NumberRange")
        .field("nrMin", &NumberRange::nrMin)
        .field("nrMax", &NumberRange::nrMax)
        .field("_name", &NumberRange::_name);
    ComponentRegistry::record<MultiDimensionalObjectArray>("MultiDimensionalObjectArray")
        .field<std::vector<engine::Ref<engine::GameObject>>>(
            "elements", &MultiDimensionalObjectArray::elements);

    ComponentRegistry::add<GridRep>("GridRep").field("grid", &GridRep::grid);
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
    ComponentRegistry::add<FlappyChar>("FlappyChar")
        .field("hitExceptionScriptNames", &FlappyChar::hitExceptionScriptNames)
        .field("forceToAdd", &FlappyChar::forceToAdd)
        .field("speed", &FlappyChar::speed);
    ComponentRegistry::add<Blinker>("Blinker")
        .field("fullColor", &Blinker::fullColor)
        .field("blinkColor", &Blinker::blinkColor)
        .field("blinkDuration", &Blinker::blinkDuration)
        .field("blink", &Blinker::blink)
        .field("hideAfterDisplay", &Blinker::hideAfterDisplay)
        .field("blinkerRenderer", &Blinker::blinkerRenderer);

    using MathUtil::SimpleCalcGenerator;
    ComponentRegistry::add<SimpleCalcGenerator>("SimpleCalcGenerator")
        .field("useAddition", &SimpleCalcGenerator::useAddition)
        .field("useSubstraction", &SimpleCalcGenerator::useSubstraction)
        .field("useMultiplication", &SimpleCalcGenerator::useMultiplication)
        .field("useDivision", &SimpleCalcGenerator::useDivision)
        .field("canHaveTrecere", &SimpleCalcGenerator::canHaveTrecere)
        .field("mustHaveTrecere", &SimpleCalcGenerator::mustHaveTrecere)
        .field("specialTrecereCheck", &SimpleCalcGenerator::specialTrecereCheck)
        .field("multiplicationCanInvertTerms", &SimpleCalcGenerator::multiplicationCanInvertTerms)
        .field("firstTermRange", &SimpleCalcGenerator::firstTermRange)
        .field("secondTermRange", &SimpleCalcGenerator::secondTermRange)
        .field("resultRange", &SimpleCalcGenerator::resultRange);
}

}  // namespace NuvUtils::GameUtil
