/*
 * Draws small scenes without a window and compares single pixels with colours worked out by hand.
 * Frames come from a screenshot saved as PNG and read back, from renderFrame directly, or from an
 * offscreen backend that draws as the engine steps. Together the tests cover placement, scaling,
 * rotation, blending, grey shading and the error for a file that can't be written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"

using namespace engine;
using rendertest::near;

namespace {

class Screenshot : public rendertest::RenderTest {};

// The scene: 320 x 180 screen, 18 pixels per world unit, the camera at the origin.
//  - a red 2 x 2 square at (-4, 0);
//  - a green 1 x 1 square at (4, 2), scaled 2 x 1 and half transparent over the blue;
//  - a white square at (0, -2) turned 45 degrees;
//  - a grey-shaded yellow square on top of the red one, at (-4, 0) scaled 0.5.
TEST_F(Screenshot, SmallSceneHasTheExpectedColoursAtKnownPoints) {
    makeCamera({0, 0, 1, 1});
    auto& red = makeSprite("red", {1, 0, 0, 1}, {-4, 0, 0});
    red.transform().localScale({2, 2, 1});
    auto& green = makeSprite("green", {0, 1, 0, 1}, {4, 2, 0});
    green.transform().localScale({2, 1, 1});
    // The white tint keeps the sprite's own green; its alpha of 0.5 mixes it equally with the blue
    // behind, giving (0, 0.5, 0.5).
    green.color = {1, 1, 1, 0.5f};
    auto& turned = makeSprite("turned", {1, 1, 1, 1}, {0, -2, 0});
    turned.transform().eulerAngles({0, 0, 45});
    auto& yellow = makeSprite("yellow", {1, 1, 0, 1}, {-4, 0, 0});
    yellow.transform().localScale({0.5f, 0.5f, 1});
    // Same layer and place as the red square, so the higher order puts it on top.
    yellow.sortingOrder = 1;
    yellow.material()->shader(Shader::Find("Sprites/Grayscale"));

    std::string file = h.root() + "/shots/scene.png";
    ASSERT_TRUE(render::saveScreenshot(file));
    std::string error;
    auto shot = Texture2D::FromFile(file, &error);
    ASSERT_TRUE(shot) << error;
    ASSERT_EQ(shot->width(), 320);
    ASSERT_EQ(shot->height(), 180);
    // Turns world units into pixels from the screen's centre (160, 90), with y upwards. For
    // example (-4.8, 0.8) gives (73.6, 104.4), cut to pixel (73, 104).
    auto at = [&](float wx, float wy) {
        return shot->GetPixel(static_cast<int>(160 + wx * 18), static_cast<int>(90 + wy * 18));
    };
    EXPECT_TRUE(near(at(0, 3), {0, 0, 1, 1})) << "background";
    EXPECT_TRUE(near(at(-4.8f, 0.8f), {1, 0, 0, 1})) << "red corner";
    // Red spans x from -5 to -3, so the two samples lie 0.2 units, about 4 pixels, on either side
    // of its edges and clear of rounding.
    EXPECT_TRUE(near(at(-5.2f, 0), {0, 0, 1, 1})) << "left of red";
    // Half green over blue.
    EXPECT_TRUE(near(at(3.2f, 2), {0, 0.5f, 0.5f, 1}, 2.0f / 255)) << "green, left end";
    // Scaled to 2 units, green spans x from 3 to 5 but y just from 1.5 to 2.5, so both ends are
    // hit and 2.7 is above it.
    EXPECT_TRUE(near(at(4.8f, 2), {0, 0.5f, 0.5f, 1}, 2.0f / 255)) << "green, right end";
    EXPECT_TRUE(near(at(4, 2.7f), {0, 0, 1, 1})) << "above green";
    // The turned square is a diamond: its tip reaches 0.707 below the centre, its corners
    // are cut away.
    EXPECT_TRUE(near(at(0, -2.6f), {1, 1, 1, 1})) << "diamond tip";
    // Here the offsets from the centre add up to 0.8, more than the diamond's 0.707. An unturned
    // square would cover this point and miss the tip at -2.6, so the pair proves the rotation.
    EXPECT_TRUE(near(at(0.4f, -2.4f), {0, 0, 1, 1})) << "cut corner";
    // Yellow made fully grey: 0.299 + 0.587 = 0.886.
    Color grey = at(-4, 0);
    // Green and blue are compared with red rather than with 0.886, which checks that the result is
    // neutral.
    EXPECT_NEAR(grey.r, 0.886f, 0.01f);
    EXPECT_NEAR(grey.g, grey.r, 1.5f / 255);
    EXPECT_NEAR(grey.b, grey.r, 1.5f / 255);
}

TEST_F(Screenshot, GrayscaleAmountBlendsBetweenOwnColoursAndGrey) {
    makeCamera({0, 0, 0, 1});
    auto& sr = makeSprite("s", {1, 0, 0, 1}, {0, 0, 0});
    auto material = std::make_shared<Material>(Shader::Find("Sprites/Grayscale"));
    // The renderer is given this very material, so the amounts set in the loop show up without
    // assigning it again.
    sr.sharedMaterial(material);
    struct Case {
        float amount;
        Color expected;
    };
    // Red counts 0.299 towards grey. At amount 0.5 each channel is halfway: (1 + 0.3) / 2 = 0.65
    // for red and (0 + 0.3) / 2 = 0.15 for the others.
    for (Case c : {Case{0, {1, 0, 0, 1}}, Case{0.5f, {0.65f, 0.15f, 0.15f, 1}},
                   Case{1, {0.3f, 0.3f, 0.3f, 1}}}) {
        material->SetFloat("_EffectAmount", c.amount);
        EXPECT_TRUE(near(render::renderFrame()->GetPixel(160, 90), c.expected, 0.01f)) << c.amount;
    }
}

TEST_F(Screenshot, AttachedOffscreenBackendDrawsEveryFrameInTheDrawPhase) {
    makeCamera({0, 0, 1, 1});
    auto& sr = makeSprite("s", {1, 1, 1, 1}, {0, 0, 0});
    sr.color = {1, 0, 0, 1};
    h.step();
    EXPECT_EQ(render::RenderSystem::get().framesPresented(), 0)
        << "nothing is drawn without a backend";
    // From here on each step draws and presents one frame.
    render::OffscreenBackend& backend = render::useOffscreen();
    h.step();
    ASSERT_TRUE(backend.lastFrame());
    EXPECT_TRUE(near(backend.lastFrame()->GetPixel(160, 90), {1, 0, 0, 1}));
    sr.color = {0, 1, 0, 1};
    h.runFrames(2);
    // One frame from the step above and two from runFrames.
    EXPECT_EQ(render::RenderSystem::get().framesPresented(), 3);
    EXPECT_TRUE(near(backend.lastFrame()->GetPixel(160, 90), {0, 1, 0, 1}));
    EXPECT_TRUE(render::pumpWindowEvents()) << "no window: nothing to pump";
}

TEST_F(Screenshot, UnwritableFileGivesOneErrorNamingIt) {
    makeCamera();
    // A plain file stands where the target path needs a folder, so the write fails whatever the
    // user's rights are.
    std::string blocker = h.root() + "/file";
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    std::fclose(f);
    std::string target = blocker + "/shot.png";
    EXPECT_FALSE(render::saveScreenshot(target));
    EXPECT_EQ(h.logs().countContaining("Screenshot " + target + " could not be written"), 1);
}

}  // namespace
