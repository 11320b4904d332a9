/*
 * Works out which pixels can differ between the last drawn frame and the next, and reduces the
 * next frame's list to that area. DrawnFrame::of records a list with its texture versions; between
 * compares it with a new list and merges the reach of the commands that differ; cut then keeps the
 * commands touching the resulting rectangle. Rectangles err on the large side, since one too small
 * would leave old pixels behind.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {
bool sameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameVector(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}

// The version of a is the one recorded when it was drawn. Both commands may share one texture
// object, so asking a.texture now would give the current version and hide a change to its pixels.
bool sameTexture(const DrawCommand& a, uint64_t aVersion, const DrawCommand& b) {
    if (!a.texture || !b.texture) {
        return !a.texture && !b.texture;
    }
    return a.texture->id() == b.texture->id() && aVersion == b.texture->version();
}

// Whether the list's first command clears the whole target, which makes the frame independent
// of the pixels drawn before.
bool startsWithFullClear(const DrawList& list) {
    if (list.commands.empty() || list.commands.front().kind != DrawCommand::Kind::Clear) {
        return false;
    }
    PixelRect whole{0, 0, list.width, list.height};
    return list.commands.front().clip.intersect(whole) == whole;
}
}  // namespace

DrawnFrame DrawnFrame::of(const DrawList& list) {
    DrawnFrame f{list, {}};
    f.versions.reserve(list.commands.size());
    for (const auto& c : list.commands) {
        // One entry per command, at the same index; 0 stands in where there is no texture.
        f.versions.push_back(c.texture ? c.texture->version() : 0);
    }
    return f;
}

bool FrameDamage::same(const DrawCommand& a, uint64_t aVersion, const DrawCommand& b) {
    return a.kind == b.kind && a.program == b.program && a.gradient == b.gradient &&
           a.effect == b.effect && a.clip == b.clip && sameVector(a.origin, b.origin) &&
           sameVector(a.edgeS, b.edgeS) && sameVector(a.edgeT, b.edgeT) && a.u0 == b.u0 &&
           a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1 && sameColor(a.color, b.color) &&
           sameColor(a.color2, b.color2) && sameTexture(a, aVersion, b);
}

// Empty inputs are left out because their corners would stretch the result: {0, 0, 0, 0} with {50,
// 50, 60, 60} would otherwise give {0, 0, 60, 60}.
PixelRect FrameDamage::merge(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) {
        return b.empty() ? PixelRect{} : b;
    }
    if (b.empty()) {
        return a;
    }
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelRect FrameDamage::reach(const DrawCommand& c, int width, int height) {
    PixelRect limit = c.clip.intersect({0, 0, width, height});
    if (c.kind == DrawCommand::Kind::Clear || limit.empty()) {
        return limit.empty() ? PixelRect{} : limit;
    }
    float xs[4] = {c.origin.x, c.origin.x + c.edgeS.x, c.origin.x + c.edgeT.x,
                   c.origin.x + c.edgeS.x + c.edgeT.x};
    float ys[4] = {c.origin.y, c.origin.y + c.edgeS.y, c.origin.y + c.edgeT.y,
                   c.origin.y + c.edgeS.y + c.edgeT.y};
    float lo[2] = {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4)};
    float hi[2] = {*std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)};
    if (!std::isfinite(lo[0]) || !std::isfinite(lo[1]) || !std::isfinite(hi[0]) ||
        !std::isfinite(hi[1])) {
        return limit;  // nothing sensible to bound: assume the worst
    }
    // One pixel more on each side: the edge rule decides pixels whose centres lie on an edge.
    auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
    PixelRect box{pixel(std::floor(lo[0])) - 1, pixel(std::floor(lo[1])) - 1,
                  pixel(std::ceil(hi[0])) + 1, pixel(std::ceil(hi[1])) + 1};
    PixelRect r = box.intersect(limit);
    return r.empty() ? PixelRect{} : r;
}

PixelRect FrameDamage::between(const DrawnFrame& drawn, const DrawList& after) {
    const DrawList& before = drawn.list;
    PixelRect whole{0, 0, after.width, after.height};
    // Without a full clear at the start, the new frame depends on what is already in the target,
    // so no smaller area will do. A changed size also needs everything drawn again.
    if (before.width != after.width || before.height != after.height ||
        !startsWithFullClear(after) || drawn.versions.size() != before.commands.size()) {
        return whole;
    }
    const auto& a = before.commands;
    const auto& b = after.commands;
    auto same = [&](size_t i, size_t j) {
        return FrameDamage::same(a[i], drawn.versions[i], b[j]);
    };
    // The commands alike at the start and at the end; only those between can differ.
    size_t shorter = std::min(a.size(), b.size());
    size_t head = 0;
    while (head < shorter && same(head, head)) {
        ++head;
    }
    size_t tail = 0;
    // Stopping at shorter - head keeps a command from being matched twice. From [A] to [A, A],
    // head is 1 and tail must stay 0, which leaves the second A as the difference.
    while (tail < shorter - head && same(a.size() - 1 - tail, b.size() - 1 - tail)) {
        ++tail;
    }
    size_t endA = a.size() - tail, endB = b.size() - tail;
    PixelRect damage;
    // With equally long middles, commands are compared index by index and equal ones add nothing.
    // Otherwise indexes no longer correspond, so every middle command of both lists counts: the
    // old ones for pixels to uncover, the new ones for pixels to draw.
    bool paired = endA - head == endB - head;
    for (size_t i = head; i < std::max(endA, endB); ++i) {
        bool inA = i < endA, inB = i < endB;
        if (paired && same(i, i)) {
            continue;
        }
        if (inA) {
            damage = merge(damage, reach(a[i], after.width, after.height));
        }
        if (inB) {
            damage = merge(damage, reach(b[i], after.width, after.height));
        }
    }
    return damage;
}

DrawList FrameDamage::cut(const DrawList& list, const PixelRect& area) {
    DrawList out;
    out.width = list.width;
    out.height = list.height;
    out.commands.reserve(list.commands.size());
    for (const auto& c : list.commands) {
        PixelRect clip = c.clip.intersect(area);
        // The clip alone may be the whole target, so the quad's own reach is tested too. Kept
        // commands stay in order, as later ones draw over earlier ones.
        if (clip.empty() || reach(c, list.width, list.height).intersect(area).empty()) {
            continue;
        }
        out.commands.push_back(c);
        out.commands.back().clip = clip;
    }
    return out;
}

}  // namespace engine::render
