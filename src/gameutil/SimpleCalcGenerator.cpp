/*
 * Produces random arithmetic exercises by drawing candidates and rejecting those that break the
 * configured rules. Configure collects the allowed operations, checks that the carry settings
 * agree and discards the old term randomizers. GenerateCalc then draws terms and an operation,
 * lets SimpleCalc::Create refuse inexact divisions and has judge decide on the rest, within a
 * fixed number of attempts. Remembered exercises are kept as text in `generated`, which judge
 * consults. GenerateCloseNumbers is static and independent of this state; it applies the same
 * draw-and-reject approach to numbers near a given one.
 */
#include "src/gameutil/SimpleCalcGenerator.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "src/common/Errors.h"
#include "src/gameutil/SemiRandom.h"

namespace NuvUtils::MathUtil {

using GameUtil::NumberRange;
using GameUtil::Randomizer;
using GameUtil::RandomizerRules::SemiRandom;

namespace {

bool isAddOrSub(MathOperation op) {
    return op == MathOperation::ADDITION || op == MathOperation::SUBTRACTION;
}

// Returns false so that validate can log a problem and reject the configuration in one statement.
bool configError(const std::string& message) {
    engine::Debug::LogError(message);
    return false;
}

}  // namespace

void SimpleCalcGenerator::Configure() {
    operations.clear();
    // The order must follow the MathOperation values, because the index of a set flag is cast
    // straight to an operation.
    const bool flags[] = {useAddition, useSubstraction, useMultiplication, useDivision};
    for (int i = 0; i < 4; ++i) {
        if (flags[i]) {
            operations.push_back(static_cast<MathOperation>(i));
        }
    }
    if (operations.empty()) {
        configError("Invalid configuration, no operations where selected!");
        return;
    }
    opRandom = Randomizer::CreateRandomizer<SemiRandom>(operations, false);
    if (!validate()) {
        return;
    }
    const bool hasProductOrQuotient = std::any_of(operations.begin(), operations.end(),
                                                  [](MathOperation op) { return !isAddOrSub(op); });
    if (hasProductOrQuotient && (canHaveTrecere || mustHaveTrecere)) {
        engine::Debug::LogWarning(
            "Trecere check will not be performed for division and/or multiplication.");
    }
    // Forces the next GenerateCalc to build them from the current ranges. `generated` is not
    // cleared, so exercises remembered earlier stay excluded after a new Configure.
    firstTermRandom.reset();
    secondTermRandom.reset();
    configured = true;
}

bool SimpleCalcGenerator::validate() {
    constexpr const char* kSpecialNeedsCan =
        "Invalid configuration, canHaveTrecere must be true if specialTrecereCheckParams is true.";
    if (mustHaveTrecere && !canHaveTrecere) {
        return configError(
            "Invalid configuration, mustHaveTrecere means canHaveTrecere must be true.");
    }
    if (specialTrecereCheck && !canHaveTrecere) {
        return configError(kSpecialNeedsCan);
    }
    // An empty list counts as not defined and passes, even with the special check off.
    if (specialTrecereCheckParams && !specialTrecereCheckParams->empty() && !specialTrecereCheck) {
        return configError(
            "Invalid configuration, specialTrecereCheck must be true if "
            "specialTrecereCheckParams is defined.");
    }
    if (!specialTrecereCheck) {
        return true;
    }
    if (!mustHaveTrecere) {
        return configError(
            "Invalid configuration, witch specialTrecereCheck mustHaveTrecere must be true.");
    }
    if (!specialTrecereCheckParams) {
        return configError(kSpecialNeedsCan);
    }
    const std::vector<bool>& params = *specialTrecereCheckParams;
    // A largest result of 100 has three digits and needs three entries, for hundreds, tens and
    // units.
    const size_t digits = std::to_string(resultRange.max()).size();
    if (digits != params.size()) {
        return configError(
            "Invalid configuration, specialTrecereCheckParams length must match the maximum "
            "number of digits of a possible result. (" +
            std::to_string(params.size()) + "!=" + std::to_string(digits) + ")");
    }
    // All false would demand that no column crosses ten while mustHaveTrecere demands that one
    // does, so no addition or subtraction could pass judge.
    if (std::none_of(params.begin(), params.end(), [](bool b) { return b; })) {
        return configError(
            "Invalid configuration: At least one element in specialTrecereCheckParams must be "
            "true!");
    }
    return true;
}

std::optional<SimpleCalc> SimpleCalcGenerator::GenerateCalc(bool remember) {
    if (!configured) {
        engine::Debug::LogError("Must call Configure before generating any calculations!");
        return std::nullopt;
    }
    // A term range written backwards holds no number to draw.
    for (const auto& [name, range] : {std::pair{"firstTermRange", &firstTermRange},
                                      std::pair{"secondTermRange", &secondTermRange}}) {
        if (range->min() > range->max()) {
            engine::Debug::LogError(std::string("Invalid configuration, ") + name + " " +
                                    range->ToString() + " has its minimum above its maximum.");
            return std::nullopt;
        }
    }
    // Built once and kept until the next Configure, so the randomizer goes on drawing from the old
    // bounds if the range field is edited in between.
    if (!firstTermRandom) {
        firstTermRandom = Randomizer::CreateRandomizer<SemiRandom>(firstTermRange.min(),
                                                                   firstTermRange.max(), false);
    }
    if (!secondTermRandom) {
        secondTermRandom = Randomizer::CreateRandomizer<SemiRandom>(secondTermRange.min(),
                                                                    secondTermRange.max(), false);
    }

    std::optional<SimpleCalc> found;
    int first = 0;
    int second = 0;
    // The limit stops a search whose constraints rule out every exercise or whose possibilities
    // are all remembered.
    for (int attempt = 0; attempt < MAX_GEN_ITTERATIONS && !found; ++attempt) {
        // The first attempt draws both terms, each retry one of them in turn. Redrawing both on
        // every retry would step two-number ranges in lockstep (their rule alternates each
        // strictly) and reach only half of the pairs, so a remembering game would run out
        // while its ranges still hold new exercises.
        if (attempt % 2 == 1 || attempt == 0) {
            first = drawTerm(firstTermRange, *firstTermRandom);
        }
        if (attempt % 2 == 0) {
            second = drawTerm(secondTermRange, *secondTermRandom);
        }
        // The operation is drawn anew on each attempt, even though a retry replaces only one term.
        const MathOperation op = operations[static_cast<size_t>(opRandom->getRandom(true))];
        std::optional<SimpleCalc> calc;
        // A refused division, such as 7 / 2, uses up an attempt like any other rejected candidate.
        if (!SimpleCalc::Create(first, second, op, calc)) {
            continue;
        }
        switch (judge(*calc, remember)) {
            case Verdict::Good:
                // This break leaves only the switch; the loop ends because its condition tests
                // `found`.
                found = calc;
                break;
            case Verdict::Bad:
                break;
            case Verdict::Abort:
                return std::nullopt;
        }
    }
    if (!found) {
        engine::Debug::LogError("MAX_GEN_ITTERATIONS reached, invalid config?");
        return std::nullopt;
    }

    // Swapping keeps the product, so the result needs no second check. The terms may leave their
    // own ranges, though: with 1 to 3 and 5 to 9, 2*7 can come out as 7*2.
    if (found->operation() == MathOperation::MULTIPLICATION && multiplicationCanInvertTerms &&
        engine::Random::value() <= 0.5f) {
        // The terms and the operation are passed by value, so they are already copied when Create
        // empties `found`. A multiplication is never refused, so `found` is filled again.
        SimpleCalc::Create(found->SecondTerm(), found->FirstTerm(), found->operation(), found);
    }
    if (remember) {
        generated.push_back(found->ToString());
        // Storing both orders makes 4+3 count as used once 3+4 was handed out, and covers a
        // product whichever way it was swapped. 9-4 and 4-9 are different exercises, so those are
        // stored one way only.
        if (found->operation() == MathOperation::ADDITION ||
            found->operation() == MathOperation::MULTIPLICATION) {
            generated.push_back(found->ToString(true));
        }
    }
    return found;
}

int SimpleCalcGenerator::drawTerm(const NumberRange& range, Randomizer& random) {
    // The randomizer's rule blocks the number drawn last, which would leave a range of a single
    // number with nothing to draw. Such a range therefore bypasses it.
    return range.min() == range.max() ? range.min() : random.getRandom(false);
}

SimpleCalcGenerator::Verdict SimpleCalcGenerator::judge(const SimpleCalc& calc,
                                                        bool remember) const {
    if (!resultRange.verify(calc.getResult(), NumberRange::ComparisonMethod::EQ)) {
        return Verdict::Bad;
    }
    // Products and quotients skip the whole block, because HasTrecere reports true for them
    // without checking and canHaveTrecere = false would reject them all.
    if (isAddOrSub(calc.operation())) {
        std::vector<bool> spots;
        const bool trecere = calc.HasTrecere(spots);
        if (!canHaveTrecere && trecere) {
            return Verdict::Bad;
        }
        if (mustHaveTrecere && !trecere) {
            return Verdict::Bad;
        }
        if (specialTrecereCheck) {
            const std::vector<bool>& params = *specialTrecereCheckParams;
            // Happens when a term has more digits than the largest result. With a maximum of 99,
            // 120 - 50 = 70 yields three columns against two entries. The whole generation stops
            // here rather than trying another candidate.
            if (spots.size() > params.size()) {
                engine::Debug::LogError("Somethign went wrong, did trecere check for " +
                                        std::to_string(spots.size()) + " but only " +
                                        std::to_string(params.size()) +
                                        " are defined in specialTrecereCheckParams");
                return Verdict::Abort;
            }
            // HasTrecere reports only as many columns as the longer term has, so the missing high
            // ones are filled with false. With a maximum of 99, 8 + 7 gives {true}, which becomes
            // {false, true}.
            spots.insert(spots.begin(), params.size() - spots.size(), false);
            if (spots != params) {
                return Verdict::Bad;
            }
        }
    }
    // The text is compared before any swap, which suffices because both orders of a product are
    // stored.
    if (remember && wasGenerated(calc.ToString())) {
        return Verdict::Bad;
    }
    return Verdict::Good;
}

bool SimpleCalcGenerator::wasGenerated(const std::string& text) const {
    return std::find(generated.begin(), generated.end(), text) != generated.end();
}

std::vector<int> SimpleCalcGenerator::GenerateCloseNumbers(int original, const NumberRange& range,
                                                           int count) {
    return GenerateCloseNumbers(original, range.min(), range.max(), count);
}

std::vector<int> SimpleCalcGenerator::GenerateCloseNumbers(int original, int min, int max,
                                                           int count) {
    if (count < 2) {
        throw ArgumentError("Invalid value for count, must be greater than 2", "count");
    }
    if (max < min) {
        throw ArgumentError("min cannot be smaller than max", "max");
    }
    // max - min is how many numbers the range holds besides `original`: 1 to 5 can supply at most
    // 4. The subtraction is done in 64 bits because the span of two ints may not fit in one.
    if (static_cast<int64_t>(max) - min < count) {
        throw ArgumentError("count cannot be smaller than the difference between min and max",
                            "count");
    }
    if (original < min || original > max) {
        throw ArgumentError(
            "Original number isnt in the given range, this can/will caouse an infinte loop!",
            "original");
    }
    // Every candidate lies within `count` of `original`; the range checks above leave at least
    // `count` such numbers inside min ... max, so the loop ends.
    std::vector<int> found;
    while (static_cast<int>(found.size()) < count) {
        // The distance starts at 1, so `original` is never a candidate. For 10 and a count of 3,
        // the candidates are 7 to 9 and 11 to 13.
        int64_t d = engine::Random::Range(1, count + 1);
        if (engine::Random::value() < 0.5f) {
            d = -d;
        }
        // Computed in 64 bits, so an `original` near either end of int cannot overflow before the
        // range test.
        const int64_t candidate = original + d;
        // Near an edge one side drops out: for 1 in 1 to 10 with a count of 3, only 2, 3 and 4
        // remain, and the loop draws until it has all three.
        if (candidate < min || candidate > max) {
            continue;
        }
        const int value = static_cast<int>(candidate);
        if (std::find(found.begin(), found.end(), value) == found.end()) {
            found.push_back(value);
        }
    }
    return found;
}

}  // namespace NuvUtils::MathUtil
