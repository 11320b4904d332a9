#include "engine/tween/AngleChannel.h"

#include <cmath>
#include <utility>

namespace engine::detail {

float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) {
        d -= 360;
    } else if (d < -180) {
        d += 360;
    }
    return d;
}

AngleChannel::AngleChannel(std::function<float()> get, std::function<void(float)> set, float to)
    : get_(std::move(get)), set_(std::move(set)), to_(to) {}

void AngleChannel::aim() {
    path_ = DeltaAngle(from_, to_);
}

void AngleChannel::start() {
    if (!hasFrom_) {
        from_ = get_();
    }
    aim();
}

void AngleChannel::apply(float k) {
    set_(from_ + path_ * k);
}

// The end is written as asked (not as from + path), so that reading it back gives the target.
void AngleChannel::applyEndpoint(bool atEnd) {
    set_(atEnd ? to_ : from_);
}

bool AngleChannel::setFrom(float degrees) {
    from_ = degrees;
    hasFrom_ = true;
    aim();
    set_(degrees);
    return true;
}

}  // namespace engine::detail
