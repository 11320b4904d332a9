#include "src/events/HitRenderOrder.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "src/common/Errors.h"
#include "src/events/MouseEventComponent.h"

namespace NuvUtils::Events {
namespace {

int sign(int difference) {
    return (difference > 0) - (difference < 0);
}

}  // namespace

int LayerRanks::of(const engine::Renderer& renderer) {
    int id = renderer.sortingLayerID();
    for (int i = 0; i < count_; ++i) {
        if (known_[i].first == id) {
            return known_[i].second;
        }
    }
    int rank = HitRenderOrder::layerRank(renderer.sortingLayerName());
    if (count_ < kKnown) {
        known_[count_++] = {id, rank};
    }
    return rank;
}

HitRenderOrder::HitRenderOrder(const engine::Collider2D* collider,
                               MouseEventTargets::Target* target, LayerRanks& ranks)
    : ranks_(&ranks) {
    if (!collider) {
        return;
    }
    hasCollider_ = true;
    object_ = &collider->gameObject();
    // Components leave the registry when they are destroyed.
    hasEventComponent_ = target && !target->components().empty();
    if (hasEventComponent_) {
        renderer_ = target->renderer();
    }
}

bool HitRenderOrder::newerThan(const HitRenderOrder& other) const {
    // Instance ids grow with creation.
    return object_ && other.object_ && object_->GetInstanceID() > other.object_->GetInstanceID();
}

int HitRenderOrder::compare(HitRenderOrder& other) {
    if (!hasCollider_ || !other.hasCollider_) {
        return sign(int(hasCollider_) - int(other.hasCollider_));
    }
    // Objects that can receive pointer events rank above those that cannot, whatever is drawn
    // on top: a decoration never blocks a button below it.
    if (!hasEventComponent_ || !other.hasEventComponent_) {
        return sign(int(hasEventComponent_) - int(other.hasEventComponent_));
    }
    if (renderer_ && other.renderer_) {
        int a = rank();
        int b = other.rank();
        if (a != b) {
            return a < b ? -1 : 1;
        }
        return sign(renderer_->sortingOrder - other.renderer_->sortingOrder);
    }
    return sign(int(renderer_ != nullptr) - int(other.renderer_ != nullptr));
}

int HitRenderOrder::rank() {
    if (!rank_) {
        rank_ = ranks_->of(*renderer_);
    }
    return *rank_;
}

int HitRenderOrder::layerRank(const std::string& sortingLayerName) {
    return sortingLayerName == "Default" ? -1 : firstNumber(sortingLayerName);
}

int HitRenderOrder::firstNumber(const std::string& sortingLayerName) {
    const char* begin = sortingLayerName.data();
    const char* end = begin + sortingLayerName.size();
    const char* digits = begin;
    while (digits != end && (*digits < '0' || *digits > '9')) {
        ++digits;
    }
    int value = 0;
    auto [stop, error] = std::from_chars(digits, end, value);
    if (digits == end || error != std::errc()) {
        // Also a run of digits too long for a layer number.
        throw FormatError("Wrong sortingLayerName format: " + sortingLayerName);
    }
    (void)stop;
    return value;
}

}  // namespace NuvUtils::Events
