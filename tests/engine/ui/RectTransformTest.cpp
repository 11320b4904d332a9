/*
 * Checks how anchors, pivot, position and size turn into rectangles on the screen, and how a
 * canvas scaler maps reference units to pixels. The rectangle tests build boxes under a canvas,
 * change a parent, pivot or position, and compare the result in screen pixels with y going up. The
 * scaler is first tried alone as a plain calculation from a screen size, then on a real canvas
 * whose screen changes size.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;
using namespace engine::ui;
using uitest::sameRect;

namespace {

// Uses the fixture's default screen of 400 x 300, whose centre is (200, 150).
class RectLayout : public uitest::UiTest {};

TEST_F(RectLayout, AnchorsAndPivotPlaceTheRectangleInItsParent) {
    Canvas& canvas = makeCanvas();
    Canvas::ForceUpdateCanvases();
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect screen;  // expected on the 400 x 300 screen
    };
    // The size is added to the span between the anchors, and the position moves the pivot away
    // from its place in that span. For "stretch" the width is 400 - 20 = 380 and the pivot is at
    // 200 + 5 = 205, so the left edge is 205 - 190 = 15.
    const Case cases[] = {
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -10}, {15, 5, 380, 290}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {50, 40}, {340, 255, 50, 40}},
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 60},
         {150, 120, 100, 60}},
        {"bottom edge strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 30}, {20, 10, 360, 30}},
        {"lower left pivot", {0, 0}, {0, 0}, {0, 0}, {7, 9}, {20, 10}, {7, 9, 20, 10}},
    };
    for (const Case& c : cases) {
        auto& rt = makeRect(c.name, canvas.transform(), c.anchorMin, c.anchorMax, c.pivot,
                            c.position, c.size);
        EXPECT_TRUE(sameRect(rt.screenRect(), c.screen)) << c.name;
        EXPECT_EQ(rt.anchoredPosition(), c.position) << c.name;
        Rect local = rt.rect();
        // The local rectangle is measured from the pivot: at pivot 0.5 and width 380 it starts at
        // -190, at pivot 0 it starts at 0.
        EXPECT_NEAR(local.x, -c.pivot.x * c.screen.width, 0.01f) << c.name;
        EXPECT_NEAR(local.y, -c.pivot.y * c.screen.height, 0.01f) << c.name;
    }
}

TEST_F(RectLayout, StretchedChildrenFollowTheirParentsSize) {
    Canvas& canvas = makeCanvas();
    auto& panel = makeBox("Panel", canvas.transform(), {0, 0}, {200, 100});
    // Stretched over the panel with a size of -20, which leaves a margin of 10 on every side.
    // Corner then hangs on Inner's bottom-right corner, so a change to the panel has to pass
    // through two levels.
    auto& inner = makeRect("Inner", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    auto& corner = makeRect("Corner", inner, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {10, 10});
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(sameRect(inner.screenRect(), {110, 110, 180, 80}));
    EXPECT_TRUE(sameRect(corner.screenRect(), {280, 110, 10, 10}));

    // No canvas update follows, so the new panel size must show as soon as the rectangles are
    // read. The panel now covers 50 to 350 by 50 to 250.
    panel.sizeDelta({300, 200});
    EXPECT_TRUE(sameRect(inner.screenRect(), {60, 60, 280, 180}));
    EXPECT_TRUE(sameRect(corner.screenRect(), {330, 60, 10, 10}));
}

TEST_F(RectLayout, ChangingThePivotMovesTheRectangleNotTheAnchoredPosition) {
    Canvas& canvas = makeCanvas();
    auto& box = makeBox("Box", canvas.transform(), {0, 0}, {100, 50});
    // The pivot becomes the top-left corner while its place stays at the canvas centre, so the box
    // moves from (150, 125) to hang right and down from (200, 150).
    box.pivot({0, 1});
    EXPECT_EQ(box.anchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(sameRect(box.screenRect(), {200, 100, 100, 50}));
}

TEST_F(RectLayout, MovingTheTransformUpdatesTheAnchoredPosition) {
    Canvas& canvas = makeCanvas();
    Canvas::ForceUpdateCanvases();
    auto& box =
        makeRect("Box", canvas.transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {20, 20});
    // Screen pixels are the overlay canvas's world units.
    box.position({120, 80, 0});
    // The anchors are at the canvas's bottom-left corner, so the anchored position equals the
    // screen position. The box itself starts half its size lower, at (110, 70).
    EXPECT_EQ(box.anchoredPosition(), Vector2(120, 80));
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(sameRect(box.screenRect(), {110, 70, 20, 20}));

    // Re-parenting with the world position kept keeps the box where it is on the screen.
    auto& holder =
        makeRect("Holder", canvas.transform(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    // Holder covers 300 to 400 by 200 to 300, so the box's anchor jumps to (300, 200). To stay in
    // place, its offset from there has to become (-180, -120).
    box.SetParent(&holder, true);
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(sameRect(box.screenRect(), {110, 70, 20, 20}));
}

TEST_F(RectLayout, SpansSmallerThanNothingAreEmptyNotNegative) {
    Canvas& canvas = makeCanvas();
    auto& parent = makeBox("Parent", canvas.transform(), {0, 0}, {30, 20});
    // Stretched with -50 on both axes: 30 - 50 and 20 - 50 would give -20 and -30, which must come
    // out as 0.
    auto& child = makeRect("Child", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-50, -50});
    Rect r = child.rect();
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.height, 0);
}

TEST_F(RectLayout, InsetFromAnEdgePinsTheChildThere) {
    Canvas& canvas = makeCanvas();
    auto& parent =
        makeRect("Parent", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
    auto& child = makeBox("Child", parent, {0, 0}, {10, 10});
    // Each call sets one axis and leaves the other alone, so two calls place the box. From the
    // top: 100 - 15 - 30 = 55.
    child.SetInsetAndSizeFromParentEdge(RectEdge::Top, 15, 30);
    child.SetInsetAndSizeFromParentEdge(RectEdge::Left, 5, 60);
    EXPECT_TRUE(sameRect(child.screenRect(), {5, 55, 60, 30}));
    // Replaces the left inset and keeps the width: 200 - 5 - 60 = 135.
    child.SetInsetAndSizeFromParentEdge(RectEdge::Right, 5, 60);
    child.SetInsetAndSizeFromParentEdge(RectEdge::Bottom, 0, 10);
    EXPECT_TRUE(sameRect(child.screenRect(), {135, 0, 60, 10}));
}

TEST_F(RectLayout, ElementsOffEveryCanvasHaveNoScreenPlace) {
    auto& go = GameObject::Create("Loose");
    auto& rt = go.replaceTransformWith<RectTransform>();
    // The empty optional is what tells "no place on the screen" apart from a real position, since
    // the rectangle below only reads as all zeros.
    EXPECT_FALSE(rt.screenCenter());
    EXPECT_TRUE(sameRect(rt.screenRect(), {0, 0, 0, 0}));
}

// Needs no fixture: scaleFor() works from the size it is given, so a scaler on the stack is
// enough, without a canvas or a screen.
TEST(CanvasScalers, ScaleFactorsForScreenSizes) {
    struct Case {
        const char* name;
        ScaleMode mode;
        ScreenMatchMode match;
        float weight;
        Vector2 reference, screen;
        float expected;
    };
    // A weight of 0 follows the width and 1 the height. Halfway between the ratios 1 and 4 gives
    // 2, their geometric mean, where a plain average would give 2.5. For ratios 2 and 1, Expand
    // takes the smaller and Shrink the larger. A zero reference size falls back to 1, as no ratio
    // can be formed from it.
    const Case cases[] = {
        {"constant",
         ScaleMode::ConstantPixelSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {800, 600},
         {1920, 1080},
         2},  // the constant factor is set to 2 below
        {"width, twice as wide",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {1024, 720},
         {2048, 1536},
         2},
        {"width, smaller screen",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {1024, 720},
         {640, 360},
         0.625f},
        {"height",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         {1024, 720},
         {2048, 1536},
         1536.0f / 720},
        {"halfway on a log scale",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {1000, 1000},
         {1000, 4000},
         2},
        {"expand",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::Expand,
         0,
         {1024, 720},
         {2048, 720},
         1},
        {"shrink",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::Shrink,
         0,
         {1024, 720},
         {2048, 720},
         2},
        {"no reference",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {0, 0},
         {2048, 720},
         1},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        // Set in every case, though only the constant mode may use it: "expand" still expects 1.
        scaler.scaleFactor = 2;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.weight;
        scaler.referenceResolution = c.reference;
        EXPECT_NEAR(scaler.scaleFor(c.screen), c.expected, 1e-4f) << c.name;
    }
    CanvasScaler broken;
    broken.scaleFactor = 0;
    // A constant factor of 0 would shrink the canvas to nothing, so 1 is used in its place.
    EXPECT_EQ(broken.scaleFor({100, 100}), 1);
}

class CanvasSizing : public uitest::UiTest {
  protected:
    // Smaller than the reference size used below, so the canvas has to be scaled down at first.
    CanvasSizing() : UiTest(640, 360) {}
};

TEST_F(CanvasSizing, ScaledCanvasCoversTheScreenInReferenceUnits) {
    Canvas& canvas = makeCanvas();
    auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1024, 720};
    auto& corner =
        makeRect("Corner", canvas.transform(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    Canvas::ForceUpdateCanvases();
    // 640 / 1024 = 0.625, taken from the width. The canvas is then 640 / 0.625 = 1024 units wide
    // and 360 / 0.625 = 576 high, so its height differs from the reference 720.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.625f);
    Rect r = canvas.rectTransform().rect();
    EXPECT_NEAR(r.width, 1024, 0.01f);
    EXPECT_NEAR(r.height, 576, 0.01f);
    // 100 canvas units are 62.5 pixels in the top-right corner of the screen.
    EXPECT_TRUE(sameRect(corner.screenRect(), {577.5f, 297.5f, 62.5f, 62.5f}));

    // The screen changes under a live canvas, and the next update must pick up the new factor 2048
    // / 1024 = 2. The corner box then covers 200 pixels and starts at 2048 - 200 = 1848 and 1536 -
    // 200 = 1336.
    Screen::setSize(2048, 1536);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);
    EXPECT_TRUE(sameRect(corner.screenRect(), {1848, 1336, 200, 200}));
}

}  // namespace
