#include "engine/tween/ShakeChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine::detail {
namespace {

// One axis swings as cos(phase): each swing turns the phase by half a turn (so the object
// swings the other way), give or take `randomness` degrees, which varies the swing's size and
// now and then its side.
class AxisSwing {
  public:
    AxisSwing(float strength, float randomness) : strength_(strength), randomness_(randomness) {}

    float next(bool first, float fade) {
        if (strength_ == 0) {
            return 0;
        }
        float turn = first ? (Random::value() < 0.5f ? 0.0f : 180.0f) : phase_ + 180.0f;
        phase_ = turn + Random::Range(-randomness_, randomness_);
        return strength_ * fade * std::cos(phase_ * Mathf::Deg2Rad);
    }

  private:
    float strength_;
    float randomness_;
    float phase_ = 0;
};

}  // namespace

ShakeChannel::ShakeChannel(Transform& target, const ShakeSettings& settings) : target_(&target) {
    float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
    int swings = std::max(1, static_cast<int>(std::lround(settings.vibrato * settings.duration)));
    AxisSwing x(settings.strength.x, randomness);
    AxisSwing y(settings.strength.y, randomness);
    AxisSwing z(settings.strength.z, randomness);
    offsets_.reserve(swings + 2);
    offsets_.push_back(Vector3::zero());
    for (int i = 0; i < swings; ++i) {
        // With fade-out the swings shrink linearly: the first at full strength, the last at 1/n.
        float fade = settings.fadeOut ? static_cast<float>(swings - i) / swings : 1.0f;
        bool first = i == 0;
        offsets_.push_back({x.next(first, fade), y.next(first, fade), z.next(first, fade)});
    }
    offsets_.push_back(Vector3::zero());
}

void ShakeChannel::start() {
    base_ = target_->localEulerAngles();
}

void ShakeChannel::apply(float k) {
    // Equal time per segment between consecutive offsets.
    float segments = static_cast<float>(offsets_.size() - 1);
    float s = std::clamp(k, 0.0f, 1.0f) * segments;
    size_t i = std::min(static_cast<size_t>(s), offsets_.size() - 2);
    write(Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], s - static_cast<float>(i)));
}

void ShakeChannel::applyEndpoint(bool) {
    write(Vector3::zero());
}

void ShakeChannel::write(Vector3 offset) {
    target_->localEulerAngles(base_ + offset);
}

}  // namespace engine::detail
