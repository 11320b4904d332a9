#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/Renderer.h"
#include "src/events/MouseEventTargets.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace NuvUtils::Events {

// Layer numbers already read, by sorting layer id. A layer's number depends on the layer list
// alone, so they can be kept from one hit test to the next while the list stays as it is.
class LayerRanks {
  public:
    // Forgets what was read from another layer list than the one of `layersGeneration`.
    void keepFor(std::uint64_t layersGeneration) {
        if (layersGeneration != layersGeneration_) {
            count_ = 0;
            directKnown_ = 0;
            layersGeneration_ = layersGeneration;
        }
    }

    // The renderer's layer number for ordering; FormatError for a name without a number.
    int of(const engine::Renderer& renderer) {
        int id = renderer.sortingLayerID();
        if (id >= 0 && id < kDirect) {
            if ((directKnown_ >> id) & 1u) {
                return direct_[id];
            }
            return read(renderer);
        }
        for (int i = 0; i < count_; ++i) {
            if (known_[i].first == id) {
                return known_[i].second;
            }
        }
        return read(renderer);
    }

  private:
    int read(const engine::Renderer& renderer);

    // Scenes use a handful of layers; a badly named one is never kept, so that it keeps
    // throwing.
    static constexpr int kKnown = 16;
    std::pair<int, int> known_[kKnown];
    int count_ = 0;
    // Layer ids are small numbers given in order: the first ones are kept by id, looked up at
    // once on every hit.
    static constexpr int kDirect = 64;
    int direct_[kDirect] = {};
    std::uint64_t directKnown_ = 0;
    std::uint64_t layersGeneration_ = 0;
};

// What decides where one pointer hit stands in the render order: whether it can receive
// pointer events at all, then its renderer's layer number and sorting order. Layer numbers
// are read when two hits with renderers first meet, so a badly named layer only matters when
// it has to be compared.
class HitRenderOrder {
  public:
    HitRenderOrder() = default;
    // The order facts of a hit's collider (null for an empty hit), whose object's event entry
    // is `target` (null when it carries no event component).
    HitRenderOrder(const engine::Collider2D* collider, MouseEventTargets::Target* target,
                   LayerRanks& ranks);
    // The same for a hit whose object is known.
    HitRenderOrder(const engine::GameObject& object, MouseEventTargets::Target* target,
                   LayerRanks& ranks)
        : hasCollider_(true), ranks_(&ranks), objectId_(object.GetInstanceID()) {
        // Components leave the registry when they are destroyed.
        hasEventComponent_ = target && !target->components().empty();
        if (hasEventComponent_) {
            renderer_ = target->renderer();
        }
    }

    HitRenderOrder(int objectId, bool hasEventComponent, const engine::Renderer* renderer,
                   LayerRanks& ranks)
        : hasCollider_(true),
          hasEventComponent_(hasEventComponent),
          renderer_(renderer),
          ranks_(&ranks),
          objectId_(objectId) {}

    // -1 when this hit is drawn below `other`, 1 above, 0 when they rank equal.
    int compare(HitRenderOrder& other) {
        if (!hasCollider_ || !other.hasCollider_) {
            return sign(int(hasCollider_) - int(other.hasCollider_));
        }
        // Objects that can receive pointer events rank above those that cannot, whatever is
        // drawn on top: a decoration never blocks a button below it.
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
    // True when this hit's object was created after `other`'s (the tie-breaker).
    bool newerThan(const HitRenderOrder& other) const {
        // Instance ids grow with creation.
        return objectId_ && other.objectId_ && objectId_ > other.objectId_;
    }

    // Number of a sorting layer for ordering: -1 for "Default", else its first run of digits.
    static int layerRank(const std::string& sortingLayerName);
    // The first run of decimal digits in a name; FormatError when there is none.
    static int firstNumber(const std::string& sortingLayerName);

  private:
    static int sign(int difference) { return (difference > 0) - (difference < 0); }
    int rank() {
        if (!rank_) {
            rank_ = ranks_->of(*renderer_);
        }
        return *rank_;
    }

    bool hasCollider_ = false;
    bool hasEventComponent_ = false;
    const engine::Renderer* renderer_ = nullptr;
    LayerRanks* ranks_ = nullptr;
    int objectId_ = 0;  // of the hit's object; 0 for an empty hit
    std::optional<int> rank_;
};

}  // namespace NuvUtils::Events
