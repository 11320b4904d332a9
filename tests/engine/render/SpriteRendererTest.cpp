/*
 * Checks sprite drawing at two levels: the numbers a renderer reports (bounds, screen position,
 * materials) and the pixels that come out of a rendered frame. Tests that look at pixels first
 * make a camera, then place sprites, then call renderFrame and read single points of the picture.
 * The expected points rest on a 320 x 180 picture whose centre (160, 90) shows the world origin at
 * 18 pixels a unit, with y counted upwards. A change to the fixture's camera or picture size would
 * move all those numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RenderFixture.h"
#include "engine/core/ScreenLocator.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

using namespace engine;
using rendertest::near;

namespace {

class SpriteRendering : public rendertest::RenderTest {};

// The 200 x 100 texture covers 2 x 1 units, so 100 pixels make a unit. With the pivot in the
// corner and the object at (2, 1), the centre is (2 + 1, 1 + 0.5). Flipping keeps the pivot in
// place and moves the centre to x = 2 - 1. A quarter turn swings the sprite to x 1..2 and y 1..3,
// which gives centre (1.5, 2) and size 1 x 2.
TEST_F(SpriteRendering, BoundsFollowPivotScaleTurnAndFlip) {
    auto& sr = makeSprite("s", Color::white(), {2, 1, 0});
    auto texture = std::make_shared<Texture2D>(200, 100);
    sr.sprite = Sprite::Create(texture, {0, 0, 200, 100}, {0, 0});
    Bounds b = sr.bounds();
    EXPECT_EQ(b.center, Vector3(3, 1.5f, 0));
    EXPECT_EQ(b.size, Vector3(2, 1, 0));
    sr.flipX = true;
    EXPECT_EQ(sr.bounds().center, Vector3(1, 1.5f, 0)) << "mirrored about the pivot";
    sr.flipX = false;
    sr.transform().localScale({2, 3, 1});
    EXPECT_EQ(sr.bounds().size, Vector3(4, 3, 0));
    sr.transform().localScale({1, 1, 1});
    sr.transform().eulerAngles({0, 0, 90});
    b = sr.bounds();
    EXPECT_NEAR(b.center.x, 1.5f, 1e-5f);
    EXPECT_NEAR(b.center.y, 2, 1e-5f);
    EXPECT_NEAR(b.size.x, 1, 1e-5f);
    EXPECT_NEAR(b.size.y, 2, 1e-5f);
    // A parent's place and scale count too.
    auto& parent = GameObject::Create("p");
    parent.transform().position({-1, 0, 0});
    parent.transform().localScale({0.5f, 0.5f, 1});
    auto& child = makeSprite("c", Color::white(), {0, 0, 0}, &parent.transform());
    child.transform().localPosition({2, 0, 0});
    // The local x of 2 is halved by the parent's scale and shifted by its position: -1 + 2 * 0.5 =
    // 0. The one-unit sprite shrinks to half a unit in the same way.
    EXPECT_EQ(child.bounds().center, Vector3(0, 0, 0));
    EXPECT_EQ(child.bounds().size, Vector3(0.5f, 0.5f, 0));
}

TEST_F(SpriteRendering, ScriptsClickTheCentreOfASpriteOnScreen) {
    makeCamera();
    auto& sr = makeSprite("Button", Color::white(), {2, -1, 0});
    // The corner pivot sets the object's position apart from the sprite's middle, so a locator
    // that merely projected the position would miss by half a unit, or 9 pixels, on each axis.
    sr.sprite = Sprite::Create(std::make_shared<Texture2D>(100, 100), {0, 0, 100, 100}, {0, 0});
    auto p = ScreenLocator::locate(sr.gameObject());
    ASSERT_TRUE(p);
    // Centre (2.5, -0.5) at 18 pixels a unit from the screen centre (160, 90).
    EXPECT_NEAR(p->x, 160 + 2.5f * 18, 0.01f);
    EXPECT_NEAR(p->y, 90 - 0.5f * 18, 0.01f);
    EXPECT_TRUE(h.clickObject("Button"));
    sr.gameObject().SetActive(false);
    EXPECT_FALSE(ScreenLocator::locate(sr.gameObject()));
}

TEST_F(SpriteRendering, DrawSourcesJoinTheLayerOrderAndOverlaysGoOnTop) {
    makeCamera({0, 0, 1, 1});
    auto& back = makeSprite("back", {0, 1, 0, 1}, {0, 0, 0});
    back.sortingLayerName("Background");
    back.transform().localScale({4, 4, 1});
    auto& front = makeSprite("front", {1, 1, 1, 1}, {0, 0, 0});
    front.sortingLayerName("Front");
    int passes = 0;
    render::RenderSystem::get().addSource([&](render::DrawQueue& q) {
        // A world canvas on the Default layer: above "back", below "front".
        q.addWorld(SortingLayer::GetLayerValueFromName("Default"), 0, render::nextCreationOrder(),
                   [&](render::DrawContext& ctx) {
                       ++passes;
                       EXPECT_TRUE(ctx.camera());
                       ctx.fillRect({100, 50, 120, 80}, {1, 0, 0, 1});
                   });
        // The overlays are queued in the reverse of their drawing order: -10 must be painted first
        // and 10 over it. Pixel (10, 10) lies in both squares and shows the yellow one, while (30,
        // 30) lies in the larger black one alone.
        q.addOverlay(10, [](render::DrawContext& ctx) {
            ctx.fillRect({0, 0, 20, 20}, {1, 1, 0, 1});
        });
        q.addOverlay(-10, [](render::DrawContext& ctx) {
            EXPECT_FALSE(ctx.camera());
            ctx.fillRect({0, 0, 40, 40}, {0, 0, 0, 1});
        });
    });
    auto frame = render::renderFrame();
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(near(frame->GetPixel(160, 90), {1, 1, 1, 1})) << "front sprite over the canvas";
    EXPECT_TRUE(near(frame->GetPixel(110, 60), {1, 0, 0, 1})) << "canvas over the back sprite";
    EXPECT_TRUE(near(frame->GetPixel(10, 10), {1, 1, 0, 1})) << "later overlay on top";
    EXPECT_TRUE(near(frame->GetPixel(30, 30), {0, 0, 0, 1}));
}

TEST_F(SpriteRendering, CamerasDrawByDepthEachInItsViewport) {
    Camera& main = makeCamera({0, 0, 1, 1});
    main.depth = 0;
    auto& inset = GameObject::Create("Inset").AddComponent<Camera>();
    // In pixels the inset spans x 240..320 and y 135..180, with its centre near (280, 157). Its
    // higher depth makes it draw after the main camera, so its own background replaces what was
    // there.
    inset.rect = {0.75f, 0.75f, 0.25f, 0.25f};
    inset.backgroundColor = {1, 0, 1, 1};
    inset.depth = 1;
    inset.isMainCamera = false;
    makeSprite("s", {0, 1, 0, 1}, {0, 0, 0});
    auto frame = render::renderFrame();
    EXPECT_TRUE(near(frame->GetPixel(160, 90), {0, 1, 0, 1}));
    EXPECT_TRUE(near(frame->GetPixel(250, 140), {1, 0, 1, 1})) << "inset background";
    EXPECT_TRUE(near(frame->GetPixel(280, 157), {0, 1, 0, 1})) << "inset shows the sprite, small";
    EXPECT_EQ(Camera::main(), &main);
}

TEST_F(SpriteRendering, UndefinedOrHugeTransformsDrawNothingOrClipWithoutHarm) {
    makeCamera({0, 0, 1, 1});
    // A NaN position and one of 1e30 must not spoil the frame for the valid sprite, which is so
    // large that it fills the picture even when turned by 30 degrees.
    auto& lost = makeSprite("lost", {1, 0, 0, 1}, {std::nanf(""), 0, 0});
    auto& far = makeSprite("far", {1, 0, 0, 1}, {1e30f, 0, 0});
    auto& huge = makeSprite("huge", {0, 1, 0, 1}, {0, 0, 0});
    huge.transform().localScale({1e7f, 1e7f, 1});
    huge.transform().eulerAngles({0, 0, 30});
    auto frame = render::renderFrame();
    EXPECT_TRUE(near(frame->GetPixel(10, 10), {0, 1, 0, 1}));
    lost.transform().localScale({std::numeric_limits<float>::infinity(), 1, 1});
    far.transform().eulerAngles({0, 0, std::nanf("")});
    // No pixel is compared here: the test just needs a frame with an infinite scale and a NaN
    // angle to finish.
    render::renderFrame();
}

TEST_F(SpriteRendering, MaterialCopyIsThisRendererAlone) {
    auto shared = std::make_shared<Material>(Shader::Find("Sprites/Grayscale"));
    auto& a = makeSprite("a", Color::white(), {0, 0, 0});
    auto& b = makeSprite("b", Color::white(), {0, 0, 0});
    a.sharedMaterial(shared);
    b.sharedMaterial(shared);
    // The first call of material() gives this renderer a private copy, which sharedMaterial()
    // returns from then on. The shared one keeps its value of 1, and "b" still points to it.
    a.material()->SetFloat("_EffectAmount", 0.25f);
    EXPECT_NE(a.sharedMaterial(), shared);
    EXPECT_FLOAT_EQ(a.material()->GetFloat("_EffectAmount"), 0.25f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_EffectAmount"), 1);
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(a.material(), a.material()) << "made once";
    // Instantiated after "a" has its private material, so this catches a clone that would go on
    // writing to the material of its source.
    GameObject& copy = Instantiate(a.gameObject());
    auto* c = copy.GetComponent<SpriteRenderer>();
    c->material()->SetFloat("_EffectAmount", 0.75f);
    EXPECT_FLOAT_EQ(a.material()->GetFloat("_EffectAmount"), 0.25f)
        << "a copy's material is its own";
}

}  // namespace
