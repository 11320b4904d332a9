#pragma once

#include <memory>

#include "src/gameutil/IRandomizerRule.h"

namespace NuvUtils::GameUtil::RandomizerRules {

// Repetition is allowed, only not twice in a row: the number drawn last is the one blocked.
// A fresh rule blocks 0 (its starting value), so its first draw cannot be 0 when 0 lies in
// the range; after Reset or removeBlock nothing is blocked.
class SemiRandom : public IRandomizerRule<int> {
  public:
    // `max` is accepted for the common (min, max) rule signature and not used.
    SemiRandom(int min, int max);

    bool IsBlocked(int arg) const override { return arg == asked; }
    void addBlock(int arg) override;
    void removeBlock(int arg) override;
    int getLastBlock() const override { return lastBlock; }
    bool hasNumbersLeft() const override { return true; }
    int getNumbersLeft() const override;
    void Reset() override;
    std::unique_ptr<IRandomizerRule<int>> clone() const override;

    // The one blocked number.
    int asked = 0;
    // Lower end of the range; min - 1 is the "nothing blocked" value.
    int min = 0;
    // The number added last.
    int lastBlock = 0;
};

}  // namespace NuvUtils::GameUtil::RandomizerRules
