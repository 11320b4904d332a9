/*
 * Checks how a camera maps between screen pixels, viewport fractions and world points, and which
 * camera counts as the main one. Tests set the screen size first, make a camera through the shared
 * fixture, change its transform, rect or size, and compare conversions with values worked out by
 * hand. The letterbox suite also renders a frame to see that the picture fills the viewport and
 * leaves the bars black. The numbers rest on the fixture's camera showing 5 units above and below
 * its centre.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

using namespace engine;
using rendertest::near;

namespace {

constexpr float kEps = 1e-3f;

// Viewport that keeps a 16:9 picture on a screen of any shape (bars above and below, or at
// the sides), as the system's main camera sets it.
Rect fit16by9(float width, float height) {
    // The screen's shape relative to 16:9. For 1440 x 1080 it is 0.75, so the picture takes 0.75
    // of the height and starts at 0.125, which is 135 pixels up.
    float t = (width / height) / (16.0f / 9.0f);
    if (t < 1) {
        return {0, (1 - t) / 2, 1, t};
    }
    // The screen is too wide: 2400 x 1080 gives t = 1.25, so the width is 0.8 and starts at 0.1,
    // which is 240 pixels in. An exact 16:9 screen gets the full rect.
    float w = 1 / t;
    return {(1 - w) / 2, 0, w, 1};
}

struct ScreenCase {
    int width, height;
    Rect expectedPixels;  // viewport in screen pixels
};

class CameraViewport : public rendertest::RenderTest,
                       public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraViewport, LetterboxedViewportMapsScreenAndWorldBothWays) {
    const ScreenCase& c = GetParam();
    Screen::setSize(c.width, c.height);
    Camera& cam = makeCamera();
    cam.transform().position({3, -2, -10});
    cam.rect = fit16by9(static_cast<float>(c.width), static_cast<float>(c.height));

    Rect px = cam.pixelRect();
    EXPECT_NEAR(px.x, c.expectedPixels.x, 0.01f);
    EXPECT_NEAR(px.y, c.expectedPixels.y, 0.01f);
    EXPECT_NEAR(px.width, c.expectedPixels.width, 0.01f);
    EXPECT_NEAR(px.height, c.expectedPixels.height, 0.01f);
    // The aspect follows the viewport and not the screen, so it is 16:9 in each case.
    EXPECT_NEAR(cam.aspect(), 16.0f / 9.0f, kEps);

    // The viewport centre looks at the camera; its corners at +-orthographicSize * aspect.
    Vector3 centre = cam.ScreenToWorldPoint({px.x + px.width / 2, px.y + px.height / 2, 10});
    EXPECT_NEAR(centre.x, 3, kEps);
    EXPECT_NEAR(centre.y, -2, kEps);
    // The third screen coordinate is the distance ahead of the camera: -10 + 10 = 0.
    EXPECT_NEAR(centre.z, 0, kEps);
    Vector3 topRight = cam.ScreenToWorldPoint({px.xMax(), px.yMax(), 0});
    // Half the height is 5 and half the width 5 * 16 / 9, about 8.89, measured from the camera at
    // (3, -2). That gives about 11.89 here and 3 for the top.
    EXPECT_NEAR(topRight.x, 3 + 5 * 16.0f / 9.0f, kEps);
    EXPECT_NEAR(topRight.y, 3, kEps);
    Vector3 bottomLeft = cam.ScreenToWorldPoint({px.x, px.y, 0});
    EXPECT_NEAR(bottomLeft.x, 3 - 5 * 16.0f / 9.0f, kEps);
    EXPECT_NEAR(bottomLeft.y, -7, kEps);

    Vector3 screen = cam.WorldToScreenPoint({4.5f, 1.25f, 2});
    Vector3 back = cam.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 4.5f, kEps);
    EXPECT_NEAR(back.y, 1.25f, kEps);
    // Depth is measured from the camera: z = 2 seen from -10 is 12, and the way back needs it
    // unchanged.
    EXPECT_NEAR(screen.z, 12, kEps);

    // The bars stay black and the viewport shows the background.
    auto frame = render::renderFrame();
    EXPECT_TRUE(near(frame->GetPixel(static_cast<int>(px.x + px.width / 2),
                                     static_cast<int>(px.y + px.height / 2)),
                     {0, 0, 1, 1}));
    // A bar exists only where the viewport starts at least a pixel in; the 16:9 screen has none,
    // so both checks are skipped there.
    if (px.y >= 1) {
        EXPECT_TRUE(near(frame->GetPixel(c.width / 2, 0), Color::black()));
        EXPECT_TRUE(near(frame->GetPixel(c.width / 2, c.height - 1), Color::black()));
    }
    if (px.x >= 1) {
        EXPECT_TRUE(near(frame->GetPixel(0, c.height / 2), Color::black()));
        EXPECT_TRUE(near(frame->GetPixel(c.width - 1, c.height / 2), Color::black()));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraViewport,
                         ::testing::Values(ScreenCase{1920, 1080, {0, 0, 1920, 1080}},
                                           ScreenCase{1440, 1080, {0, 135, 1440, 810}},
                                           ScreenCase{2400, 1080, {240, 0, 1920, 1080}}));

class CameraTest : public rendertest::RenderTest {};

TEST_F(CameraTest, RayGoesFromTheNearPlaneAlongTheViewThroughTheWorldPoint) {
    Screen::setSize(1920, 1080);
    Camera& cam = makeCamera();
    // 1080 pixels show 10 units, so a unit is 108 pixels: 108 right of the centre is x = 1, and
    // 216 below it is y = -2.
    Ray ray = cam.ScreenPointToRay({960 + 108, 540 - 216, 0});
    EXPECT_NEAR(ray.origin.x, 1, kEps);
    EXPECT_NEAR(ray.origin.y, -2, kEps);
    EXPECT_NEAR(ray.origin.z, -10 + cam.nearClipPlane, kEps);
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
}

TEST_F(CameraTest, PlanePointIsWhereTheRayThroughTheScreenPointStarts) {
    // Moved, turned, zoomed and below a parent: the plane point follows each change.
    Screen::setSize(1920, 1080);
    Camera& cam = makeCamera();
    GameObject& rig = GameObject::Create("Rig");
    rig.transform().position({4, -1, 0});
    const Vector2 screen{960 + 108, 540 - 216};
    // Compares the short way to a plane point with the full ray, exactly and not within a
    // tolerance, so both must come to the same floats. It captures the camera by reference and
    // sees the changes made between calls.
    auto expectSame = [&](const char* after) {
        SCOPED_TRACE(after);
        Vector2 plane = cam.screenToWorld2D(screen);
        Ray ray = cam.ScreenPointToRay({screen.x, screen.y, 0});
        EXPECT_EQ(plane.x, ray.origin.x);
        EXPECT_EQ(plane.y, ray.origin.y);
    };
    expectSame("made");
    cam.transform().position({2, 3, -10});
    expectSame("moved");
    cam.transform().eulerAngles({0, 0, 30});
    expectSame("turned");
    cam.orthographicSize = 2.5f;
    expectSame("zoomed");
    cam.transform().SetParent(&rig.transform());
    expectSame("below a parent");
    // The middle of the screen shows the camera's own place whatever its turn, zoom or parent.
    EXPECT_NEAR(cam.screenToWorld2D({960, 540}).x, cam.transform().position().x, kEps);
}

TEST_F(CameraTest, TurnedCameraTurnsTheViewAndSizeZooms) {
    Screen::setSize(1920, 1080);
    Camera& cam = makeCamera();
    cam.transform().eulerAngles({0, 0, 90});
    // Turned a quarter to the left, the camera's up is the world's -x: +x shows below.
    Vector3 s = cam.WorldToScreenPoint({1, 0, 0});
    EXPECT_NEAR(s.x, 960, 0.01f);
    EXPECT_NEAR(s.y, 540 - 108, 0.01f);
    cam.transform().eulerAngles({0, 0, 0});
    cam.orthographicSize = 2.5f;
    s = cam.WorldToScreenPoint({1, 0, 0});
    // Halving the size doubles the scale to 216 pixels a unit.
    EXPECT_NEAR(s.x, 960 + 216, 0.01f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = makeCamera();
    auto& uiGo = GameObject::Create("UI Camera");
    Camera& ui = uiGo.AddComponent<Camera>();
    // Without the flag this camera is passed over, though it is older than the second one.
    ui.isMainCamera = false;
    Camera& second = makeCamera();
    EXPECT_EQ(Camera::main(), &first);
    first.enabled(false);
    EXPECT_EQ(Camera::main(), &second);
    DestroyImmediate(&second.gameObject());
    // The first camera is disabled, the second destroyed and the UI camera not a main one, so none
    // is left.
    EXPECT_EQ(Camera::main(), nullptr);
    first.enabled(true);
    EXPECT_EQ(Camera::main(), &first);
}

TEST_F(CameraTest, ViewportConversionsUseFractionsOfTheViewport) {
    Screen::setSize(1440, 1080);
    Camera& cam = makeCamera();
    cam.rect = fit16by9(1440, 1080);
    // The picture starts 135 pixels up, so this pixel is the middle of its lower edge: (0.5, 0)
    // and not 0.125 of the screen's height.
    Vector3 v = cam.ScreenToViewportPoint({720, 135, 0});
    EXPECT_NEAR(v.x, 0.5f, kEps);
    EXPECT_NEAR(v.y, 0, kEps);
    Vector3 w = cam.ViewportToWorldPoint({1, 1, 0});
    EXPECT_NEAR(w.x, 5 * 16.0f / 9.0f, kEps);
    EXPECT_NEAR(w.y, 5, kEps);
}

}  // namespace
