#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenChannel.h"

namespace engine::detail {

// Settings of a rotation shake.
struct ShakeSettings {
    float duration = 1;
    Vector3 strength{0, 0, 90};  // largest swing per axis in degrees (2D objects turn about z)
    int vibrato = 10;            // swings per second
    float randomness = 90;       // degrees, 0..180: how far a swing may stray from the
                                 // opposite of the previous one
    bool fadeOut = true;         // swings shrink towards the end
};

// Turns a transform's local rotation back and forth about its start rotation through a row of
// random swings, and ends on the start rotation.
class ShakeChannel : public TweenChannel {
  public:
    // Draws the swings at once from the engine's random source.
    ShakeChannel(Transform& target, const ShakeSettings& settings);

    void start() override;
    void apply(float k) override;
    void applyEndpoint(bool atEnd) override;

    // The swing offsets in order, the first and last being zero (for tests and tools).
    const std::vector<Vector3>& offsets() const { return offsets_; }

  private:
    void write(Vector3 offset);

    Ref<Transform> target_;
    std::vector<Vector3> offsets_;
    Vector3 base_;
};

}  // namespace engine::detail
