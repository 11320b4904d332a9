#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a polyline through its positions with a width and colour running from the start to the
// end. Round caps and corners are drawn when their vertex counts are above 0.
class LineRenderer : public Renderer {
  public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    // Positions are world points; otherwise points of the object's own space.
    bool useWorldSpace = true;
    // Joins the last position back to the first.
    bool loop = false;
    // Widths in world units at the start and end, both times the multiplier.
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Above 0: round ends / round joins.
    int numCapVertices = 0;
    int numCornerVertices = 0;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows (with points at the origin) or shrinks the list of positions.
    void positionCount(int count);
    // Sets or reads one position; an index outside the list is ignored (reads the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    Bounds bounds() const override;
    void draw(render::DrawContext& context) const override;

  private:
    std::vector<Vector2> worldPoints() const;

    std::vector<Vector3> positions_{Vector3{0, 0, 0}, Vector3{0, 0, 1}};
};

}  // namespace engine
