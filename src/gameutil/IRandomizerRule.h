#pragma once

#include <memory>

namespace NuvUtils::GameUtil {

// Decides which numbers a Randomizer may not draw right now. The randomizer records every
// draw through addBlock, so a rule only has to remember what it needs to refuse.
template <typename T>
class IRandomizerRule {
  public:
    virtual ~IRandomizerRule() = default;

    // Whether `arg` may not be drawn now.
    virtual bool IsBlocked(T arg) const = 0;
    // Records that `arg` was drawn.
    virtual void addBlock(T arg) = 0;
    // Lets `arg` be drawn again.
    virtual void removeBlock(T arg) = 0;
    // The value recorded last by addBlock; games use it as the current item.
    virtual T getLastBlock() const = 0;
    // Whether a draw can still succeed.
    virtual bool hasNumbersLeft() const = 0;
    // How many numbers are still free.
    virtual int getNumbersLeft() const = 0;
    // Unblocks everything.
    virtual void Reset() = 0;
    // An independent copy with the same state, so that copied randomizers do not share history.
    virtual std::unique_ptr<IRandomizerRule> clone() const = 0;
};

}  // namespace NuvUtils::GameUtil
