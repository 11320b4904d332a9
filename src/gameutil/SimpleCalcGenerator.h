#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/gameutil/NumberRange.h"
#include "src/gameutil/Randomizer.h"
#include "src/gameutil/SimpleCalc.h"

namespace NuvUtils::MathUtil {

// Hands out arithmetic exercises under the constraints set on it in the scene: the allowed
// operations, the ranges of both terms and of the result, and whether additions and
// subtractions may, must, or must in given digit columns cross over ten. It can remember what
// it handed out so that a game never asks the same exercise twice, and it makes wrong-answer
// candidates close to a number.
class SimpleCalcGenerator : public engine::Component {
  public:
    // Attempts per generated exercise before the configuration is judged impossible.
    static constexpr int MAX_GEN_ITTERATIONS = 1000;

    // Validates the fields and prepares generation; errors are logged and leave `configured`
    // as it was. Must succeed before GenerateCalc.
    void Configure();
    // A new exercise under the configured constraints, or none (the reason is logged). With
    // `remember` an equal exercise (for sums and products also the one with the terms swapped)
    // never comes again from this component.
    std::optional<SimpleCalc> GenerateCalc(bool remember);

    // `count` distinct numbers within range.min ... range.max near `original`, never
    // `original` itself, in the order found; used as wrong answers beside the right one.
    static std::vector<int> GenerateCloseNumbers(int original, const GameUtil::NumberRange& range,
                                                 int count);
    // The same within min ... max. Bad arguments throw NuvUtils::ArgumentError.
    static std::vector<int> GenerateCloseNumbers(int original, int min, int max, int count);

    // Allowed operations (scene fields).
    bool useAddition = true;
    bool useSubstraction = false;
    bool useMultiplication = false;
    bool useDivision = false;
    // Additions and subtractions may need a trecere.
    bool canHaveTrecere = true;
    // Additions and subtractions must need one.
    bool mustHaveTrecere = false;
    // The columns that need a trecere must match specialTrecereCheckParams exactly.
    bool specialTrecereCheck = false;
    // One entry per digit column of the largest possible result, most significant first:
    // true = the column must carry or borrow, false = it must not.
    std::optional<std::vector<bool>> specialTrecereCheckParams;
    // A generated multiplication may have its terms swapped.
    bool multiplicationCanInvertTerms = true;
    // Where the terms are drawn from and where the result must lie (ends included).
    GameUtil::NumberRange firstTermRange;
    GameUtil::NumberRange secondTermRange;
    GameUtil::NumberRange resultRange;

    // Texts of the exercises handed out while remembering.
    std::vector<std::string> generated;
    // Term randomizers, made on the first generation after each Configure.
    std::optional<GameUtil::Randomizer> firstTermRandom;
    std::optional<GameUtil::Randomizer> secondTermRandom;
    // Index randomizer over `operations`.
    std::optional<GameUtil::Randomizer> opRandom;
    // Set by a successful Configure.
    bool configured = false;
    // The allowed operations, in enumeration order.
    std::vector<MathOperation> operations;

  private:
    enum class Verdict { Good, Bad, Abort };

    bool validate();
    int drawTerm(const GameUtil::NumberRange& range, GameUtil::Randomizer& random);
    Verdict judge(const SimpleCalc& calc, bool remember) const;
    bool wasGenerated(const std::string& text) const;
};

}  // namespace NuvUtils::MathUtil
