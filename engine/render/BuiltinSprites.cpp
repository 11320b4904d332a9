#include "engine/render/BuiltinSprites.h"

#include <cmath>
#include <functional>

#include "engine/core/Statics.h"

namespace engine::render {

namespace {
// A square white picture whose alpha is a function of the distance from its centre (0 at the
// centre, 1 at the middle of an edge).
std::shared_ptr<Sprite> radial(int n, const char* name, const std::function<float(float)>& alpha) {
    auto texture = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(n) * 2 - 1;
            float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(n) * 2 - 1;
            texture->SetPixel(x, y, {1, 1, 1, alpha(std::sqrt(dx * dx + dy * dy))});
        }
    }
    texture->name = name;
    auto size = static_cast<float>(n);
    return Sprite::Create(texture, {0, 0, size, size}, {0.5f, 0.5f}, size);
}

struct Builtins {
    std::shared_ptr<Sprite> dot =
        radial(32, "SoftDot", [](float r) { return Mathf::Clamp01((1 - r) * 2.5f); });
    std::shared_ptr<Sprite> round =
        radial(64, "Disc", [](float r) { return Mathf::Clamp01((1 - r) * 32); });
};
Builtins& builtins() {
    return StaticSlot<Builtins>::get();
}
}  // namespace

const Sprite& softDot() {
    return *builtins().dot;
}
const Sprite& disc() {
    return *builtins().round;
}

}  // namespace engine::render
