#include "src/gameutil/SemiRandom.h"

#include <limits>

namespace NuvUtils::GameUtil::RandomizerRules {

namespace {
// The value just below the range, which blocks nothing. A range starting at the lowest int
// has no such value; it wraps to the highest instead of overflowing.
int belowRange(int min) {
    return min == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : min - 1;
}
}  // namespace

SemiRandom::SemiRandom(int min_, int /*max*/) : min(min_) {}

void SemiRandom::addBlock(int arg) {
    asked = arg;
    lastBlock = arg;
}

void SemiRandom::removeBlock(int /*arg*/) {
    asked = belowRange(min);
}

int SemiRandom::getNumbersLeft() const {
    return std::numeric_limits<int>::max();
}

void SemiRandom::Reset() {
    asked = belowRange(min);
}

std::unique_ptr<IRandomizerRule<int>> SemiRandom::clone() const {
    return std::make_unique<SemiRandom>(*this);
}

}  // namespace NuvUtils::GameUtil::RandomizerRules
