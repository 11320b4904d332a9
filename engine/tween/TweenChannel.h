#pragma once

#include "engine/core/Math.h"

namespace engine::detail {

// What a tween animates: it reads the start value, writes the value for an eased progress and
// writes the exact end points. One subclass per kind of value (a number, a vector, a colour, an
// angle, a shake, a path).
class TweenChannel {
  public:
    virtual ~TweenChannel() = default;
    // Takes the start value; called once, when the delay is over (or when the tween is
    // completed before that).
    virtual void start() = 0;
    // Writes the value at eased progress `k` (0: start, 1: end; Back curves go beyond).
    virtual void apply(float k) = 0;
    // Writes an end point exactly: the end value, or the start value for a yoyo's way back.
    virtual void applyEndpoint(bool atEnd) = 0;

    // A start value fixed by the caller instead of the one read at the start; applied at once.
    // False when the value does not fit this channel.
    virtual bool setFrom(float) { return false; }
    virtual bool setFrom(Vector2) { return false; }
    virtual bool setFrom(Vector3) { return false; }
    virtual bool setFrom(Color) { return false; }
};

}  // namespace engine::detail
