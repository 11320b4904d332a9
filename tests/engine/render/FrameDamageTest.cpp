/*
 * Checks that comparing the last drawn frame with the next one yields the pixels that need
 * redrawing. Small draw lists are built from a clear and coloured boxes, one thing is changed, and
 * the resulting rectangle is compared with the area worked out by hand. Cases where the old
 * picture cannot be kept must give the whole target. The last test closes the circle by redrawing
 * the damaged part over the old picture and comparing it, pixel by pixel, with a full drawing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/FrameDamage.h"
#include "engine/render/SoftwareRasterizer.h"

using namespace engine;
using namespace engine::render;

namespace {

constexpr int kW = 100, kH = 60;

DrawCommand clearAll(Color c = {0, 0, 0, 1}) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Clear;
    // The clip covers the whole target; a clear over less than that would force a full redraw.
    cmd.clip = {0, 0, kW, kH};
    cmd.color = c;
    return cmd;
}

// An upright rectangle [x, x + w) x [y, y + h) of one colour.
DrawCommand box(float x, float y, float w, float h, Color c = {1, 0, 0, 1}) {
    DrawCommand cmd;
    cmd.clip = {0, 0, kW, kH};
    cmd.origin = {x, y};
    cmd.edgeS = {w, 0};
    cmd.edgeT = {0, h};
    cmd.color = c;
    return cmd;
}

DrawList frame(std::vector<DrawCommand> commands) {
    DrawList list;
    list.width = kW;
    list.height = kH;
    list.commands = std::move(commands);
    return list;
}

// The rectangle holds [x0, x1) x [y0, y1) and exceeds it by at most two pixels on each side.
::testing::AssertionResult covers(PixelRect r, PixelRect inner) {
    bool holds = r.x0 <= inner.x0 && r.y0 <= inner.y0 && r.x1 >= inner.x1 && r.y1 >= inner.y1;
    // Without an upper bound, an answer of the whole target would pass each case; two pixels leave
    // room for rounding at the edges.
    bool tight = r.x0 >= inner.x0 - 2 && r.y0 >= inner.y0 - 2 && r.x1 <= inner.x1 + 2 &&
                 r.y1 <= inner.y1 + 2;
    if (holds && tight) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "[" << r.x0 << "," << r.y0 << "," << r.x1 << "," << r.y1
                                         << ") does not closely cover [" << inner.x0 << ","
                                         << inner.y0 << "," << inner.x1 << "," << inner.y1 << ")";
}

TEST(FrameDamage, ChangesAreBoundToThePixelsTheyReach) {
    // Gives a fresh list on each call, so the changes below stay apart. Index 0 is the clear, 1
    // the box at (10, 10) and 2 the box at (50, 30).
    auto base = [] { return frame({clearAll(), box(10, 10, 10, 10), box(50, 30, 20, 10)}); };
    struct Case {
        const char* what;
        DrawList after;
        PixelRect expected;  // empty: nothing changed
    };
    DrawList moved = base();
    // The box covered 10 to 20 both ways and now covers 14 to 24 by 12 to 22; together that is 10
    // to 24 by 10 to 22.
    moved.commands[1].origin = {14, 12};
    DrawList recoloured = base();
    recoloured.commands[2].color = {0, 1, 0, 1};
    DrawList added = base();
    added.commands.push_back(box(80, 0, 5, 5));
    DrawList removed = base();
    removed.commands.erase(removed.commands.begin() + 1);
    DrawList inserted = base();
    // The box behind it moves up one index but looks the same, so it must not count as changed;
    // the same holds after the removal above.
    inserted.commands.insert(inserted.commands.begin() + 1, box(30, 40, 4, 4));
    DrawList clipped = base();
    // The box now ends at x = 60, but the strip from 60 to 70 that it gave up has to be repainted
    // as well.
    clipped.commands[2].clip = {0, 0, 60, kH};
    DrawList turned = base();
    // The corners become (10, 10), (20, 20), (0, 20) and (10, 30), so the bounds are 0 to 20 by 10
    // to 30, which also hold the old square.
    turned.commands[1].edgeS = {10, 10};
    turned.commands[1].edgeT = {-10, 10};
    const Case cases[] = {
        {"the same frame", base(), {}},
        {"a box moved: where it was and where it is", moved, {10, 10, 24, 22}},
        {"a box recoloured", recoloured, {50, 30, 70, 40}},
        {"a box added on top", added, {80, 0, 85, 5}},
        {"a box gone", removed, {10, 10, 20, 20}},
        {"a box slipped in between", inserted, {30, 40, 34, 44}},
        {"a clip narrowed", clipped, {50, 30, 70, 40}},
        {"a box turned: its bounding box", turned, {0, 10, 20, 30}},
    };
    for (const Case& c : cases) {
        PixelRect got = FrameDamage::between(DrawnFrame::of(base()), c.after);
        if (c.expected.empty()) {
            EXPECT_TRUE(got.empty()) << c.what;
        } else {
            EXPECT_TRUE(covers(got, c.expected)) << c.what;
        }
    }
}

TEST(FrameDamage, TheWholeTargetWhenTheFrameDependsOnWhatWasThere) {
    DrawList base = frame({clearAll(), box(10, 10, 10, 10)});
    DrawList noClear = frame({box(10, 10, 10, 10)});
    DrawList partClear = frame({clearAll(), box(10, 10, 10, 10)});
    // Half of the target is no longer cleared, so what was there before shows through.
    partClear.commands[0].clip = {0, 0, kW / 2, kH};
    DrawList bigger = base;
    bigger.width = kW + 1;
    PixelRect whole{0, 0, kW, kH};
    EXPECT_EQ(FrameDamage::between(DrawnFrame::of(noClear), noClear), whole)
        << "without a clear, the frame blends over the last one";
    EXPECT_EQ(FrameDamage::between(DrawnFrame::of(base), partClear), whole);
    // A new size gives the whole of the new target, 101 wide, and not that of the old one.
    EXPECT_EQ(FrameDamage::between(DrawnFrame::of(base), bigger), (PixelRect{0, 0, kW + 1, kH}));
}

TEST(FrameDamage, ATextureCountsByIdentityAndVersion) {
    auto picture = std::make_shared<Texture2D>(4, 4);
    DrawCommand textured = box(10, 10, 8, 8);
    textured.texture = picture;
    DrawList list = frame({clearAll(), textured});
    // Notes the texture's version at this moment; the list itself shares the texture and would see
    // later changes.
    DrawnFrame before = DrawnFrame::of(list);
    EXPECT_TRUE(FrameDamage::between(before, list).empty());
    // The list and its texture pointer stay the same, so only the version noted above can reveal
    // the change.
    picture->Apply();  // new pixels in the same texture
    EXPECT_TRUE(covers(FrameDamage::between(before, list), {10, 10, 18, 18}))
        << "the same texture, but it was drawn at an older version";
    DrawCommand copy = textured;
    copy.texture = std::make_shared<Texture2D>(*picture);
    EXPECT_FALSE(FrameDamage::same(textured, picture->version(), copy))
        << "another texture, the same pixels";
}

TEST(FrameDamage, ACommandWithoutRealCornersReachesItsWholeClip) {
    DrawCommand broken = box(10, 10, 10, 10);
    // With a NaN corner no bounding box can be worked out, so the clip is the one limit left on
    // what the command may touch.
    broken.origin = {std::numeric_limits<float>::quiet_NaN(), 0};
    broken.clip = {5, 5, 40, 40};
    EXPECT_EQ(FrameDamage::reach(broken, kW, kH), (PixelRect{5, 5, 40, 40}));
    EXPECT_TRUE(FrameDamage::reach(box(200, 200, 5, 5), kW, kH).empty()) << "off the target";
}

// Drawing only the changed part over the last frame gives the picture a full drawing gives.
TEST(FrameDamage, RedrawingTheCutListOverTheLastFrameMatchesAFullDrawing) {
    // The second box is half transparent, so blending it twice over the same pixels, or over a
    // stale background, would show as a wrong colour.
    DrawList before = frame({clearAll({0.2f, 0.3f, 0.4f, 1}), box(10, 10, 30, 20),
                             box(20, 15, 30, 30, {0, 0, 1, 0.5f})});
    DrawList after = before;
    after.commands[1].origin = {16, 12};
    after.commands[2].color = {0, 1, 0, 0.5f};
    after.commands.push_back(box(70, 40, 8, 8, {1, 1, 0, 1}));
    Texture2D kept(kW, kH), full(kW, kH);
    // This picture stands for the last frame and is drawn over below; the other one gets the new
    // frame from scratch.
    SoftwareRasterizer::draw(before, kept);
    PixelRect damage = FrameDamage::between(DrawnFrame::of(before), after);
    ASSERT_FALSE(damage.empty());
    // The changes span about 10 to 78 by 10 to 48, some 2600 of 6000 pixels. If the damage were
    // the whole target, the comparison below would prove nothing about cutting.
    EXPECT_LT((damage.x1 - damage.x0) * (damage.y1 - damage.y0), kW * kH);
    // The cut list has to bring back the background and the boxes beneath within the damage, and
    // must leave the pixels outside it alone.
    SoftwareRasterizer::draw(FrameDamage::cut(after, damage), kept);
    SoftwareRasterizer::draw(after, full);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            ASSERT_EQ(kept.data()[y * kW + x], full.data()[y * kW + x]) << x << "," << y;
        }
    }
}

}  // namespace
