#include "src/gameutil/GameUtilComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/gameutil/GridRep.h"
#include "src/gameutil/MultiDimensionalObjectArray.h"
#include "src/gameutil/NumberRange.h"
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
