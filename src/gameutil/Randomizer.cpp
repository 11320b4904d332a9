#include "src/gameutil/Randomizer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "src/common/Errors.h"

namespace NuvUtils::GameUtil {

using RandomizerRules::DefaultRandomRule;

Randomizer::Randomizer(int min_, int max_, bool autoReset_)
    : Randomizer(min_, max_, std::make_shared<DefaultRandomRule>(min_, max_), autoReset_) {}

Randomizer::Randomizer(const NumberRange& minMax, bool autoReset_)
    : Randomizer(minMax.nrMin, minMax.nrMax, autoReset_) {}

Randomizer::Randomizer(const NumberRange& minMax, std::shared_ptr<Rule> rules, bool autoReset_)
    : Randomizer(minMax.nrMin, minMax.nrMax, std::move(rules), autoReset_) {}

Randomizer::Randomizer(int min_, int max_, std::shared_ptr<Rule> rules, bool autoReset_)
    : randomRule(std::move(rules)), autoReset(autoReset_), min(min_), max(max_) {
    if (!randomRule) {
        throw ArgumentError("A randomizer needs a rule.", "rules");
    }
}

Randomizer::Randomizer(const Randomizer& other)
    : randomRule(other.randomRule ? std::shared_ptr<Rule>(other.randomRule->clone()) : nullptr),
      autoReset(other.autoReset),
      min(other.min),
      max(other.max) {}

Randomizer& Randomizer::operator=(const Randomizer& other) {
    if (this != &other) {
        Randomizer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

int Randomizer::getRandom(bool doNotUseRules) {
    if (doNotUseRules) {
        return drawInRange();
    }
    return getRandom(*randomRule);
}

int Randomizer::getRandom(Rule& rule) {
    if (!randomRule->hasNumbersLeft()) {
        if (!autoReset) {
            throw std::runtime_error("No more numbers left, should use randomRule.Reset maybe?");
        }
        randomRule->Reset();
        engine::Debug::Log("No more numbers left, auto reseting!");
    }
    // Rejection draws: with one free number in n the chance of missing it this many times is
    // about e^-64, so reaching the limit means the rule blocks the whole range (a one-number
    // SemiRandom drawn twice, or a rule that does not fit the range).
    const int64_t checkAfter = 64 * std::clamp<int64_t>(rangeSize(), 1, int64_t{1} << 20);
    int64_t tries = 0;
    int n = 0;
    do {
        n = drawInRange();
        if (++tries == checkAfter && !anyFree(rule)) {
            throw std::runtime_error(
                "Every number of the range is blocked by the rule, nothing can be drawn!");
        }
    } while (rule.IsBlocked(n));
    rule.addBlock(n);
    return n;
}

int Randomizer::drawInRange() const {
    if (max < std::numeric_limits<int>::max()) {
        return engine::Random::Range(min, max + 1);
    }
    if (min > std::numeric_limits<int>::min()) {
        return engine::Random::Range(min - 1, max) + 1;
    }
    // The full int span: one of its two equal halves by a coin, then uniformly within it.
    return engine::Random::value() < 0.5f ? engine::Random::Range(min, 0)
                                          : engine::Random::Range(-1, max) + 1;
}

int64_t Randomizer::rangeSize() const {
    return std::max<int64_t>(0, static_cast<int64_t>(max) - min + 1);
}

bool Randomizer::anyFree(const Rule& rule) const {
    for (int64_t v = min; v <= max; ++v) {
        if (!rule.IsBlocked(static_cast<int>(v))) {
            return true;
        }
    }
    return false;
}

}  // namespace NuvUtils::GameUtil
