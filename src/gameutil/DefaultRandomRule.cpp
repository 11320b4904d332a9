#include "src/gameutil/DefaultRandomRule.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace NuvUtils::GameUtil::RandomizerRules {

namespace {
// Range size in wide arithmetic so that extreme ends do not overflow; saturates at the
// largest count an int can report.
int rangeSize(int min, int max) {
    int64_t size = static_cast<int64_t>(max) - static_cast<int64_t>(min) + 1;
    return static_cast<int>(std::min<int64_t>(size, std::numeric_limits<int>::max()));
}
}  // namespace

DefaultRandomRule::DefaultRandomRule(int min, int max)
    : nrLeft(rangeSize(min, max)), initialNrLeft(nrLeft) {}

bool DefaultRandomRule::IsBlocked(int arg) const {
    return std::find(asked.begin(), asked.end(), arg) != asked.end();
}

void DefaultRandomRule::addBlock(int arg) {
    if (IsBlocked(arg)) {
        return;
    }
    asked.push_back(arg);
    lastBlock = arg;
    --nrLeft;
}

void DefaultRandomRule::removeBlock(int arg) {
    // Only a real release frees a number: counting a number that was not blocked would let the
    // count promise more free numbers than the range has left, and draws would then fail.
    auto it = std::find(asked.begin(), asked.end(), arg);
    if (it == asked.end()) {
        return;
    }
    asked.erase(it);
    ++nrLeft;
}

void DefaultRandomRule::Reset() {
    asked = {};
    nrLeft = initialNrLeft;
}

std::unique_ptr<IRandomizerRule<int>> DefaultRandomRule::clone() const {
    return std::make_unique<DefaultRandomRule>(*this);
}

}  // namespace NuvUtils::GameUtil::RandomizerRules
