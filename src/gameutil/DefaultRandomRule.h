#pragma once

#include <memory>
#include <vector>

#include "src/gameutil/IRandomizerRule.h"

namespace NuvUtils::GameUtil::RandomizerRules {

// No number comes again until every number of the range has come once. The rule only counts:
// it does not know the range itself, just its size.
class DefaultRandomRule : public IRandomizerRule<int> {
  public:
    // A full rule for the closed range min ... max.
    DefaultRandomRule(int min, int max);

    bool IsBlocked(int arg) const override;
    void addBlock(int arg) override;
    void removeBlock(int arg) override;
    int getLastBlock() const override { return lastBlock; }
    bool hasNumbersLeft() const override { return nrLeft > 0; }
    int getNumbersLeft() const override { return nrLeft; }
    void Reset() override;
    std::unique_ptr<IRandomizerRule<int>> clone() const override;

    // The numbers drawn since the last reset, in order of drawing.
    std::vector<int> asked;
    // Numbers still free.
    int nrLeft = 0;
    // Size of the range, max - min + 1.
    int initialNrLeft = 0;
    // The number added last.
    int lastBlock = 0;
};

}  // namespace NuvUtils::GameUtil::RandomizerRules
