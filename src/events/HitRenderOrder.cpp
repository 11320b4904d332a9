#include "src/events/HitRenderOrder.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "src/common/Errors.h"
#include "src/events/IMouseEventSystem.h"

namespace NuvUtils::Events {
namespace {

int sign(int difference) {
    return (difference > 0) - (difference < 0);
}

}  // namespace

HitRenderOrder HitRenderOrder::of(const engine::Collider2D* collider) {
    HitRenderOrder order;
    if (!collider) {
        return order;
    }
    const engine::GameObject& go = collider->gameObject();
    order.hasCollider_ = true;
    order.objectId_ = go.GetInstanceID();
    order.hasEventComponent_ = go.GetComponent<IMouseEventSystem>() != nullptr;
    if (order.hasEventComponent_) {
        order.renderer_ = go.GetComponent<engine::Renderer>();
    }
    return order;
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
        rank_ = layerRank(renderer_->sortingLayerName());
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
