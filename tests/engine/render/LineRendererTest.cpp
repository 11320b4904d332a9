/*
 * Checks how a line's points, width, colours and sorting turn into pixels. A test builds a line
 * through the fixture, sets up a camera with a background colour, renders a whole frame and reads
 * single pixels just inside and just outside the expected shape. A change to the line shows only
 * in a frame rendered after it, so a test that alters the line renders again.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"

using namespace engine;
using rendertest::near;

namespace {

class Lines : public rendertest::RenderTest {
  protected:
    LineRenderer& makeLine(Vector3 from, Vector3 to, Color color) {
        auto& go = GameObject::Create("line");
        auto& line = go.AddComponent<LineRenderer>();
        line.positionCount(2);
        line.SetPosition(0, from);
        line.SetPosition(1, to);
        line.startColor = line.endColor = color;
        return line;
    }
    // Frame pixel at a world point (18 pixels a unit, camera at the origin).
    static Color at(const Texture2D& frame, float x, float y) {
        // The cast drops the fraction: world (4.3, 0.4) gives 237.4 and 97.2, so pixel (237, 97).
        return frame.GetPixel(static_cast<int>(160 + x * 18), static_cast<int>(90 + y * 18));
    }
};

TEST_F(Lines, SegmentHasItsWidthAndCapsOnlyWhenAsked) {
    makeCamera({0, 0, 1, 1});
    LineRenderer& line = makeLine({-4, 0, 0}, {4, 0, 0}, {1, 0, 0, 1});
    line.widthMultiplier = 0.5f;
    line.startWidth = line.endWidth = 2;  // 1 unit in all
    auto frame = render::renderFrame();
    // Half of the width lies on each side of the line, so its edge is at 0.5: 0.4 is inside and
    // 0.6 is background.
    EXPECT_TRUE(near(at(*frame, 0, 0.4f), {1, 0, 0, 1}));
    EXPECT_TRUE(near(at(*frame, 0, -0.4f), {1, 0, 0, 1}));
    EXPECT_TRUE(near(at(*frame, 0, 0.6f), {0, 0, 1, 1}));
    EXPECT_TRUE(near(at(*frame, 4.3f, 0), {0, 0, 1, 1}));
    line.numCapVertices = 10;
    frame = render::renderFrame();
    // The cap's radius is half the width, 0.5. This point is 0.3 from the line's end and so
    // inside; (4.4, 0.4) is about 0.57 away and outside, though a square cap would cover it.
    EXPECT_TRUE(near(at(*frame, 4.3f, 0), {1, 0, 0, 1}));
    EXPECT_TRUE(near(at(*frame, 4.4f, 0.4f), {0, 0, 1, 1})) << "the cap is round";
}

TEST_F(Lines, ColourRunsFromStartToEnd) {
    makeCamera({0, 0, 0, 1});
    LineRenderer& line = makeLine({-4, 0, 0}, {4, 0, 0}, {1, 0, 0, 1});
    line.endColor = {0, 0, 1, 1};
    auto frame = render::renderFrame();
    Color start = at(*frame, -3.9f, 0), middle = at(*frame, 0, 0), end = at(*frame, 3.9f, 0);
    EXPECT_GT(start.r, 0.95f);
    EXPECT_GT(end.b, 0.95f);
    EXPECT_NEAR(middle.r, 0.5f, 0.03f);
    EXPECT_NEAR(middle.b, 0.5f, 0.03f);
}

TEST_F(Lines, LocalPointsFollowTheObjectAndBoundsHoldTheWidth) {
    makeCamera({0, 0, 1, 1});
    LineRenderer& line = makeLine({-1, 0, 0}, {1, 0, 0}, {0, 1, 0, 1});
    line.useWorldSpace = false;
    line.transform().position({2, 2, 0});
    line.transform().localScale({2, 1, 1});
    Bounds b = line.bounds();
    EXPECT_EQ(b.center, Vector3(2, 2, 0));
    // The ends land on x = 0 and x = 4, and a width of 1 adds half a unit on each side, which
    // makes 5 by 1. The added width does not grow with the x scale of 2.
    EXPECT_EQ(b.size, Vector3(5, 1, 0));
    auto frame = render::renderFrame();
    EXPECT_TRUE(near(at(*frame, 3.9f, 2), {0, 1, 0, 1}));
    EXPECT_TRUE(near(at(*frame, 0, 0), {0, 0, 1, 1}));
}

TEST_F(Lines, PositionsGrowShrinkAndIgnoreIndicesOutside) {
    LineRenderer& line = makeLine({1, 1, 0}, {2, 2, 0}, Color::white());
    line.positionCount(3);
    EXPECT_EQ(line.GetPosition(2), Vector3(0, 0, 0));
    line.SetPosition(7, {9, 9, 9});
    EXPECT_EQ(line.GetPosition(7), Vector3(0, 0, 0));
    line.positionCount(1);
    EXPECT_EQ(line.GetPositions(), (std::vector<Vector3>{{1, 1, 0}}));
    makeCamera({0, 0, 1, 1});
    // Pixel (178, 108) is world (1, 1), where the one remaining point lies.
    EXPECT_TRUE(near(render::renderFrame()->GetPixel(178, 108), {0, 0, 1, 1}))
        << "one point draws nothing";
}

TEST_F(Lines, LineOnAHigherLayerCoversASprite) {
    makeCamera({0, 0, 1, 1});
    LineRenderer& line = makeLine({-2, 0, 0}, {2, 0, 0}, {1, 0, 0, 1});
    line.sortingLayerName("Front");
    // The order of 50 would put the sprite on top within one layer; the line wins because layers
    // are compared before orders.
    makeSprite("box", {0, 1, 0, 1}, {0, 0, 0}).sortingOrder = 50;
    EXPECT_TRUE(near(render::renderFrame()->GetPixel(160, 90), {1, 0, 0, 1}));
}

}  // namespace
