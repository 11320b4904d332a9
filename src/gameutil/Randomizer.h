#pragma once

#include <cstdint>
#include <memory>
#include <ranges>

#include "src/gameutil/DefaultRandomRule.h"
#include "src/gameutil/IRandomizerRule.h"
#include "src/gameutil/NumberRange.h"
#include "src/gameutil/SemiRandom.h"

namespace NuvUtils::GameUtil {

// Draws whole numbers from a closed range through the engine's single random source, asking a
// rule which numbers are blocked, so that a child does not get the same item again too soon.
// A copy gets its own copy of the rule's state.
class Randomizer {
  public:
    using Rule = IRandomizerRule<int>;

    // Indices 0 ... count - 1 of `array`, under a new DefaultRandomRule.
    template <std::ranges::sized_range R>
    Randomizer(const R& array, bool autoReset) : Randomizer(0, countOf(array) - 1, autoReset) {}
    // min ... max under a new DefaultRandomRule.
    Randomizer(int min, int max, bool autoReset);
    // Indices of `array` under the given rule.
    template <std::ranges::sized_range R>
    Randomizer(const R& array, std::shared_ptr<Rule> rules, bool autoReset)
        : Randomizer(0, countOf(array) - 1, std::move(rules), autoReset) {}
    // nrMin ... nrMax under a new DefaultRandomRule.
    Randomizer(const NumberRange& minMax, bool autoReset);
    // nrMin ... nrMax under the given rule.
    Randomizer(const NumberRange& minMax, std::shared_ptr<Rule> rules, bool autoReset);
    // min ... max under the given rule (which must not be null).
    Randomizer(int min, int max, std::shared_ptr<Rule> rules, bool autoReset);

    Randomizer(const Randomizer& other);
    Randomizer& operator=(const Randomizer& other);
    Randomizer(Randomizer&&) noexcept = default;
    Randomizer& operator=(Randomizer&&) noexcept = default;

    // A randomizer whose rule is a new T built from the randomizer's own (min, max).
    template <typename T, std::ranges::sized_range R>
    static Randomizer CreateRandomizer(const R& array, bool autoReset) {
        return CreateRandomizer<T>(0, countOf(array) - 1, autoReset);
    }
    template <typename T>
    static Randomizer CreateRandomizer(int min, int max, bool autoReset) {
        return Randomizer(min, max, std::make_shared<T>(min, max), autoReset);
    }
    template <typename T>
    static Randomizer CreateRandomizer(const NumberRange& minMax, bool autoReset) {
        return CreateRandomizer<T>(minMax.nrMin, minMax.nrMax, autoReset);
    }

    // With `doNotUseRules` a plain uniform draw that neither asks nor changes the rule;
    // otherwise getRandom(*randomRule).
    int getRandom(bool doNotUseRules);
    // A draw that `rule` does not block, recorded in `rule`. Exhaustion is judged on
    // randomRule: without autoReset it throws std::runtime_error, with it the rule is reset.
    // Throws std::runtime_error as well when `rule` blocks every number of the range, which
    // would otherwise never end.
    int getRandom(Rule& rule);

    int Min() const { return min; }
    int Max() const { return max; }

    // The rule consulted by getRandom(false) and for exhaustion.
    std::shared_ptr<Rule> randomRule;
    // Whether an exhausted rule is reset automatically.
    bool autoReset = false;

  private:
    template <std::ranges::sized_range R>
    static int countOf(const R& array) {
        return static_cast<int>(std::ranges::size(array));
    }
    int drawInRange() const;
    int64_t rangeSize() const;
    bool anyFree(const Rule& rule) const;

    int min = 0;
    int max = 0;
};

}  // namespace NuvUtils::GameUtil
