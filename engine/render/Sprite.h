#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A region of a texture drawn as a picture in the world: its rectangle in texture pixels, the
// pivot that sits on the object's position, and how many texture pixels make one world unit.
// An empty sprite (no texture) draws nothing; it stands in for pictures that could not be read.
class Sprite {
  public:
    Sprite() = default;

    // A sprite of `rect` (texture pixels, origin bottom-left) with a pivot given as a fraction
    // of the rectangle ((0.5, 0.5) is the centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // Reads a picture file and its optional sidecar "<name>.sprite.json" ({"pivot": [x, y],
    // "pixelsPerUnit": n, "filterMode": "Point" | "Bilinear"}). A file that cannot be read gives
    // one error naming it and an empty sprite.
    static std::shared_ptr<Sprite> FromFile(const std::string& file);
    // The sprite resource at `path`; an empty sprite when it is missing (the resources report
    // the missing path once per call), so callers never hold nothing.
    static std::shared_ptr<Sprite> LoadOrEmpty(const std::string& path);

    std::string name;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // Rectangle in texture pixels, origin bottom-left.
    Rect rect() const { return rect_; }
    // Pivot in pixels from the rectangle's lower-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    // Pivot as a fraction of the rectangle.
    Vector2 normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units at scale 1.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Box of the sprite in its own space (the pivot at the origin).
    Bounds bounds() const;
    // The rectangle as texture coordinates (0..1, v up).
    Rect uv() const;
    bool empty() const { return !texture_ || rect_.width <= 0 || rect_.height <= 0; }

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
};

}  // namespace engine
