/*
 * Checks how NUVCam fits a camera's viewport to a wanted aspect ratio by leaving equal bars on two
 * sides. Most tests call updateAspect() with a screen size and read the rect of the camera on the
 * same object; one lets the component fit itself on waking and then once a second. The rest cover
 * the shared Instance() pointer and the mouse position.
 */
#include "src/visual/NUVCam.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::Rect;
using NuvUtils::Visual::NUVCam;

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.width, expected.width, 1e-5f);
    EXPECT_NEAR(actual.height, expected.height, 1e-5f);
}

class NUVCamTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    GameObject& go = GameObject::Create("Main Camera");
    // Added before any NUVCam, which picks up the camera on its own object when it wakes.
    engine::Camera& camera = go.AddComponent<engine::Camera>();
};

TEST_F(NUVCamTest, ViewportKeepsSixteenByNineOnAnyScreen) {
    struct Case {
        float width, height;
        Rect viewport;
    };
    // On 4:3 the height is 1.333 / 1.778 = 0.75, and the remaining 0.25 is split into two bars of
    // 0.125. On 20:9 the width is 1.778 / 2.222 = 0.8, with bars of 0.1.
    const std::vector<Case> cases = {
        {1920, 1080, {0, 0, 1, 1}},                       // 16:9
        {1440, 1080, {0, 0.125f, 1, 0.75f}},              // 4:3: bars above and below
        {2400, 1080, {0.1f, 0, 0.8f, 1}},                 // 20:9: bars left and right
        {1080, 1920, {0, 0.341796875f, 1, 0.31640625f}},  // portrait
    };
    NUVCam& cam = go.AddComponent<NUVCam>();
    // One camera goes through all the cases, so each update must set the whole rect and not leave
    // bars from the case before.
    for (const Case& c : cases) {
        cam.updateAspect(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        expectRect(camera.rect, c.viewport);
    }
}

TEST_F(NUVCamTest, FitsWhenItWakesAndAgainEverySecond) {
    engine::Screen::setSize(1440, 1080);
    NUVCam& cam = go.AddComponent<NUVCam>();
    EXPECT_EQ(cam.attachedCamera.get(), &camera);
    EXPECT_EQ(NUVCam::Instance(), &cam);
    expectRect(camera.rect, {0, 0.125f, 1, 0.75f});

    engine::Screen::setSize(2400, 1080);
    // Still the old fit at 0.9 s; the further 0.2 s passes the one-second mark and brings the new
    // one.
    h.runFor(0.9f);
    expectRect(camera.rect, {0, 0.125f, 1, 0.75f});
    h.runFor(0.2f);
    expectRect(camera.rect, {0.1f, 0, 0.8f, 1});

    engine::Screen::setSize(1920, 1080);
    h.runFor(1.0f);
    expectRect(camera.rect, {0, 0, 1, 1});
}

TEST_F(NUVCamTest, AnEmptyScreenLeavesTheViewport) {
    NUVCam& cam = go.AddComponent<NUVCam>();
    cam.updateAspect(1440, 1080);
    // A size without height has no aspect ratio, so both calls must keep the 4:3 fit made just
    // before.
    cam.updateAspect(0, 0);
    cam.updateAspect(1920, 0);
    expectRect(camera.rect, {0, 0.125f, 1, 0.75f});
}

TEST_F(NUVCamTest, AnotherAspectCanBeAskedFor) {
    NUVCam& cam = go.AddComponent<NUVCam>();
    // The screen is now wider than the target: 1.333 / 1.778 gives a width of 0.75.
    cam.targetaspect = 4.0f / 3.0f;
    cam.updateAspect(1920, 1080);
    expectRect(camera.rect, {0.125f, 0, 0.75f, 1});
}

TEST_F(NUVCamTest, InstanceIsTheLastCreatedAndEmptyOnceDestroyed) {
    EXPECT_EQ(NUVCam::Instance(), nullptr);
    go.AddComponent<NUVCam>();
    GameObject& second = GameObject::Create("Other Camera");
    second.AddComponent<engine::Camera>();
    NUVCam& other = second.AddComponent<NUVCam>();
    EXPECT_EQ(NUVCam::Instance(), &other);
    // Destruction takes effect during the step. Instance() then becomes null and does not fall
    // back to the first camera, which still exists.
    engine::Destroy(&second);
    h.step();
    EXPECT_EQ(NUVCam::Instance(), nullptr);
}

TEST_F(NUVCamTest, MousePositionIsThePointerInScreenPixels) {
    NUVCam& cam = go.AddComponent<NUVCam>();
    h.pointerDown({120, 340});
    EXPECT_EQ(cam.mousePosition(), (engine::Vector3{120, 340, 0}));
    EXPECT_EQ(cam.getMousePosition(), cam.mousePosition());
}

}  // namespace
