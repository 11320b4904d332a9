/*
 * Turns a list of positions into gradient quads, one or more per segment, plus round discs for
 * joins and ends. The bounds and the drawing both start from the same flattened polyline in world
 * space, so the transform and the closing of a loop are applied in one place. Width and colour
 * follow the distance travelled along that polyline, not the index of a point, so unevenly spaced
 * points keep an even gradient.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/render/DrawContext.h"
#include "engine/render/WorldMatrix.h"

namespace engine {

namespace {
// Pieces a tapering segment is cut into, so that each piece is close to a parallelogram.
constexpr int kTaperPieces = 8;
}  // namespace

void LineRenderer::positionCount(int count) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned size.
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) {
        positions_[static_cast<size_t>(index)] = position;
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    return (index >= 0 && index < positionCount()) ? positions_[static_cast<size_t>(index)]
                                                   : Vector3{};
}

// Depth is dropped here. A loop repeats its first point at the end, so three positions give four
// points and three segments; with two positions the closing segment would only retrace the first,
// so none is added.
std::vector<Vector2> LineRenderer::worldPoints() const {
    std::vector<Vector2> points;
    render::Affine2D m =
        useWorldSpace ? render::Affine2D::identity() : render::worldMatrixOf(transform());
    for (const auto& p : positions_) {
        points.push_back(m.apply(p.xy()));
    }
    if (loop && points.size() > 2) {
        points.push_back(points.front());
    }
    return points;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector2> points = worldPoints();
    Vector3 position = transform().position();
    if (points.empty()) {
        return Bounds{position, {0, 0, 0}};
    }
    // Half of the widest end. Widths in between never exceed it, so the padding also covers the
    // discs. Widths 1 and 3 with multiplier 2 give r = 3, and the box grows by 6 on each axis.
    float r = std::max(std::fabs(startWidth), std::fabs(endWidth)) * std::fabs(widthMultiplier) / 2;
    Vector2 lo = points[0], hi = points[0];
    for (const auto& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Bounds{Vector3((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, position.z),
                  Vector3(hi.x - lo.x + 2 * r, hi.y - lo.y + 2 * r, 0)};
}

void LineRenderer::draw(render::DrawContext& context) const {
    std::vector<Vector2> points = worldPoints();
    if (points.size() < 2) {
        return;
    }
    // Distance from the start to each point: (0,0), (3,0), (3,1) give 0, 3, 4, hence fractions 0,
    // 0.75 and 1.
    std::vector<float> along(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i) {
        along[i] = along[i - 1] + Vector2::Distance(points[i - 1], points[i]);
    }
    float total = along.back();
    auto fraction = [&](float distance) { return total > 0 ? distance / total : 0.0f; };
    auto widthAt = [&](float f) {
        return Mathf::LerpUnclamped(startWidth, endWidth, f) * widthMultiplier;
    };
    auto colorAt = [&](float f) { return Color::Lerp(startColor, endColor, f); };
    const render::Affine2D& toScreen = context.worldToScreen();
    const Material* material = sharedMaterial().get();

    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector2 a = points[i], b = points[i + 1];
        float length = along[i + 1] - along[i];
        // A segment without length has no direction, and dividing by it would spoil the quad.
        // Points that differ only in depth end up here too.
        if (length <= 0) {
            continue;
        }
        Vector2 dir = (b - a) / length;
        Vector2 normal{-dir.y, dir.x};
        float f0 = fraction(along[i]), f1 = fraction(along[i + 1]);
        // The quad itself carries the colour gradient, so only a change of width needs cutting. A
        // segment going from width 1 to 0 starts with a piece from 1 to 0.875, drawn 0.9375 wide
        // throughout.
        int pieces = Mathf::Approximately(widthAt(f0), widthAt(f1)) ? 1 : kTaperPieces;
        for (int k = 0; k < pieces; ++k) {
            float g0 = Mathf::LerpUnclamped(f0, f1, static_cast<float>(k) / pieces);
            float g1 = Mathf::LerpUnclamped(f0, f1, static_cast<float>(k + 1) / pieces);
            Vector2 pa = a + (b - a) * (static_cast<float>(k) / pieces);
            Vector2 pb = a + (b - a) * (static_cast<float>(k + 1) / pieces);
            float w = (widthAt(g0) + widthAt(g1)) / 2;
            Vector2 corner = pa - normal * (w / 2);
            render::ScreenQuad quad{toScreen.apply(corner), toScreen.applyVector(pb - pa),
                                    toScreen.applyVector(normal * w)};
            context.drawGradientQuad(quad, colorAt(g0), colorAt(g1), nullptr, {0, 0, 1, 1},
                                     material);
        }
    }

    const Sprite& round = render::disc();
    auto dot = [&](Vector2 at, float f) {
        float w = widthAt(f);
        render::Affine2D m = toScreen * render::Affine2D::trs(at, 0, {w, w});
        // The inner scaling brings the disc to one unit across, whatever its sprite's size; `m`
        // then makes it `w` wide and places it.
        context.drawSprite(round,
                           m * render::Affine2D::scaling({1 / round.size().x, 1 / round.size().y}),
                           colorAt(f), material);
    };
    if (numCornerVertices > 0) {
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            dot(points[i], fraction(along[i]));
        }
    }
    // A closed loop has no ends. The test must match the one in worldPoints(): a loop of two
    // positions stays an open line and keeps its caps.
    if (numCapVertices > 0 && !(loop && positions_.size() > 2)) {
        dot(points.front(), 0);
        dot(points.back(), 1);
    }
}

}  // namespace engine
