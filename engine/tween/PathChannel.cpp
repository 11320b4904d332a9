/*
 * Progress becomes a distance along a polyline, and that distance becomes a position. start()
 * builds the points and their running lengths. apply() and applyEndpoint() read them, so start()
 * must run first.
 */
#include "engine/tween/PathChannel.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

PathChannel::PathChannel(Transform& target, std::vector<Vector3> points)
    : target_(&target), waypoints_(std::move(points)) {}

void PathChannel::start() {
    // Rebuilt from waypoints_ each time, so a second start does not append to the old path.
    points_.clear();
    points_.push_back(hasFrom_ ? from_ : target_->position());
    points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
    lengths_.assign(1, 0.0f);
    for (size_t i = 1; i < points_.size(); ++i) {
        lengths_.push_back(lengths_.back() + Vector3::Distance(points_[i - 1], points_[i]));
    }
}

Vector3 PathChannel::at(float distance) const {
    if (points_.size() < 2 || lengths_.back() <= 0) {
        return points_.back();
    }
    // First point whose distance along the path is beyond `distance`: the segment ends there.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // With lengths 0, 2, 6, distance 3 gives end 2 and along 0.25; distance 6 finds nothing beyond
    // it and is clamped to the last point.
    size_t end =
        std::clamp<size_t>(static_cast<size_t>(it - lengths_.begin()), 1, points_.size() - 1);
    float segment = lengths_[end] - lengths_[end - 1];
    float along = segment > 0 ? (distance - lengths_[end - 1]) / segment : 1.0f;
    return Vector3::LerpUnclamped(points_[end - 1], points_[end], along);
}

void PathChannel::apply(float k) {
    // Clamping holds a Back curve's overshoot at the ends of the path.
    target_->position(at(std::clamp(k, 0.0f, 1.0f) * lengths_.back()));
}

void PathChannel::applyEndpoint(bool atEnd) {
    target_->position(atEnd ? points_.back() : points_.front());
}

bool PathChannel::setFrom(Vector3 position) {
    from_ = position;
    hasFrom_ = true;
    target_->position(position);
    return true;
}

}  // namespace engine::detail
