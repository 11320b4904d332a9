#pragma once

#include <optional>
#include <string>

namespace engine {
class Collider2D;
class Renderer;
}  // namespace engine

namespace NuvUtils::Events {

// What decides where one pointer hit stands in the render order: whether it can receive
// pointer events at all, then its renderer's layer number and sorting order. Layer numbers
// are read when two hits with renderers first meet, so a badly named layer only matters when
// it has to be compared.
class HitRenderOrder {
  public:
    // The order facts of a hit's collider (null for an empty hit).
    static HitRenderOrder of(const engine::Collider2D* collider);

    // -1 when this hit is drawn below `other`, 1 above, 0 when they rank equal.
    int compare(HitRenderOrder& other);
    // Identity of the hit's object; larger for objects created later (the tie-breaker).
    int objectId() const { return objectId_; }

    // Number of a sorting layer for ordering: -1 for "Default", else its first run of digits.
    static int layerRank(const std::string& sortingLayerName);
    // The first run of decimal digits in a name; FormatError when there is none.
    static int firstNumber(const std::string& sortingLayerName);

  private:
    int rank();

    bool hasCollider_ = false;
    bool hasEventComponent_ = false;
    const engine::Renderer* renderer_ = nullptr;
    int objectId_ = 0;
    std::optional<int> rank_;
};

}  // namespace NuvUtils::Events
