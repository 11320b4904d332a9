#pragma once

namespace engine {

// How a looping tween starts its next round.
enum class LoopType {
    Restart,  // every round runs from the start value to the end value
    Yoyo,     // rounds alternate: forwards, then back to the start value
};

}  // namespace engine
