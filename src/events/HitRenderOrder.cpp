/*
 * Reads layer numbers out of sorting layer names and fills the cache that spares later hits the
 * parsing.
 */
#include "src/events/HitRenderOrder.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "src/common/Errors.h"
#include "src/events/MouseEventComponent.h"

namespace NuvUtils::Events {

int LayerRanks::read(const engine::Renderer& renderer) {
    int id = renderer.sortingLayerID();
    // Throws for a name without a number before anything is stored, so a failed read leaves the
    // cache unchanged.
    int rank = HitRenderOrder::layerRank(renderer.sortingLayerName());
    if (id >= 0 && id < kDirect) {
        direct_[id] = rank;
        directKnown_ |= std::uint64_t{1} << id;
    } else if (count_ < kKnown) {
        known_[count_++] = {id, rank};
    }
    return rank;
}

HitRenderOrder::HitRenderOrder(const engine::Collider2D* collider,
                               MouseEventTargets::Target* target, LayerRanks& ranks)
    : ranks_(&ranks) {
    // Without a collider the defaults stay, and `compare` ranks such a hit below one that has a
    // collider.
    if (collider) {
        *this = HitRenderOrder(collider->gameObject(), target, ranks);
    }
}

int HitRenderOrder::layerRank(const std::string& sortingLayerName) {
    // The digits read never give a negative number, so "Default" at -1 lies below every numbered
    // layer.
    return sortingLayerName == "Default" ? -1 : firstNumber(sortingLayerName);
}

int HitRenderOrder::firstNumber(const std::string& sortingLayerName) {
    const char* begin = sortingLayerName.data();
    const char* end = begin + sortingLayerName.size();
    const char* digits = begin;
    // Skips to the first digit; parsing then stops at the next non-digit, so "Layer12b3" gives 12.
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
