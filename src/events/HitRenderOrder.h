#pragma once

#include <optional>
#include <string>
#include <utility>

#include "src/events/MouseEventTargets.h"

namespace engine {
class Collider2D;
class GameObject;
class Renderer;
}  // namespace engine

namespace NuvUtils::Events {

// Layer numbers already read during one hit test, by sorting layer id.
class LayerRanks {
  public:
    // The renderer's layer number for ordering; FormatError for a name without a number.
    int of(const engine::Renderer& renderer);

  private:
    // A frame meets a handful of layers.
    static constexpr int kKnown = 8;
    std::pair<int, int> known_[kKnown];
    int count_ = 0;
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

    // -1 when this hit is drawn below `other`, 1 above, 0 when they rank equal.
    int compare(HitRenderOrder& other);
    // True when this hit's object was created after `other`'s (the tie-breaker).
    bool newerThan(const HitRenderOrder& other) const;

    // Number of a sorting layer for ordering: -1 for "Default", else its first run of digits.
    static int layerRank(const std::string& sortingLayerName);
    // The first run of decimal digits in a name; FormatError when there is none.
    static int firstNumber(const std::string& sortingLayerName);

  private:
    int rank();

    bool hasCollider_ = false;
    bool hasEventComponent_ = false;
    const engine::Renderer* renderer_ = nullptr;
    LayerRanks* ranks_ = nullptr;
    const engine::GameObject* object_ = nullptr;
    std::optional<int> rank_;
};

}  // namespace NuvUtils::Events
