/*
 * Draws small scenes of canvases and sprites into an 80 by 60 picture and checks single pixels
 * whose colours are worked out by hand. The fixture's helpers build flat coloured boxes, sprites
 * and a camera scaled to 10 pixels per world unit, so that world and screen positions convert
 * easily. A test sets up its scene, steps the harness and then renders, either directly or through
 * an attached backend. Several tests also click, to show that what is drawn on top is what the
 * pointer reaches. Properties changed later are often checked by rendering again without another
 * step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WindowBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Color kGrey{0.2f, 0.2f, 0.2f, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};
const Color kYellow{1, 1, 0, 1};
const Color kBlack{0, 0, 0, 1};

::testing::AssertionResult near(Color actual, Color expected, float tolerance = 2.0f / 255) {
    // Only red, green and blue are compared; alpha is ignored. The default tolerance is two steps
    // of an 8-bit channel, which leaves room for rounding when colours are blended.
    auto off = [&](float a, float b) { return std::fabs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure()
               << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not ("
               << expected.r << ", " << expected.g << ", " << expected.b << ")";
    }
    return ::testing::AssertionSuccess();
}

std::shared_ptr<Sprite> solidSprite(Color color, int pixels = 100) {
    auto texture = std::make_shared<Texture2D>(pixels, pixels);
    texture->Fill(color);
    // The rectangle spans the whole texture, so the sprite shows the same flat colour wherever it
    // is sampled.
    return Sprite::Create(texture, {0, 0, static_cast<float>(pixels), static_cast<float>(pixels)});
}

class Drawing : public uitest::UiTest {
  protected:
    // The pixel positions throughout these tests are worked out for this screen size.
    Drawing() : UiTest(80, 60) {}

    Image& image(RectTransform& rt, Color color) {
        auto& i = rt.gameObject().AddComponent<Image>();
        i.color = color;
        return i;
    }
    // A corner-anchored box given by its lower-left corner in screen pixels.
    RectTransform& at(const std::string& name, Transform& parent, Rect r) {
        // Both anchors and the pivot sit at the parent's lower-left corner, so the position is the
        // box's own corner and the last pair is its plain size. They match screen pixels as long
        // as the parent's corner is that of the screen, as it is for the canvases here.
        return makeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
    }

    Camera& makeCamera(Color background) {
        auto& go = GameObject::Create("Main Camera");
        go.transform().position({0, 0, -10});
        auto& cam = go.AddComponent<Camera>();
        // The size is half of the visible height: 6 units over 60 pixels. With the camera at x = 0
        // and y = 0, the world origin lands on pixel (40, 30).
        cam.orthographicSize = 3;  // 10 pixels per unit on the 60 pixel high screen
        cam.backgroundColor = background;
        return cam;
    }

    SpriteRenderer& sprite(const std::string& name, Color color, Vector3 at, int order) {
        auto& go = GameObject::Create(name);
        go.transform().position(at);
        auto& sr = go.AddComponent<SpriteRenderer>();
        // The default 100 pixel sprite is one world unit wide, which makes 10 screen pixels.
        sr.sprite = solidSprite(color);
        sr.sortingOrder = order;
        return sr;
    }
};

TEST_F(Drawing, SmallScreenShowsItsWidgetsAtKnownPixels) {
    makeCamera(kBlack);
    Canvas& canvas = makeCanvas();
    image(makeRect("Backdrop", canvas.transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
          kGrey);
    auto& panel = at("Panel", canvas.transform(), {20, 15, 40, 30});
    image(panel, kWhite);
    panel.gameObject().AddComponent<Mask>();
    // The panel covers x from 20 to 60. Without the mask the bar would reach across the whole
    // screen and colour the probes at x = 15 and x = 65 red.
    image(makeBox("Bar", panel, {0, 0}, {80, 10}), kRed);  // wider than the panel
    auto& corner = image(at("Corner", canvas.transform(), {70, 50, 10, 10}), kWhite);
    // The 2 pixel sprite is stretched over the box and tinted by the image's colour; white leaves
    // its green unchanged.
    corner.sprite = solidSprite(kGreen, 2);
    // Half of this blue over the grey backdrop gives 0.5 * 0.2 = 0.1 for red and green, and 0.5 +
    // 0.1 = 0.6 for blue, as the probe at (5, 5) expects.
    image(at("Faded", canvas.transform(), {0, 0, 10, 10}), {0, 0, 1, 0.5f});
    auto& box = at("Toggle", canvas.transform(), {2, 48, 10, 10});
    auto& mark =
        image(makeRect("Check", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), kYellow);
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    // The toggle starts off and hides its graphic, so the probe at (7, 53) sees the backdrop until
    // isOn is set below.
    toggle.graphic = Ref<Graphic>(&mark);
    auto& raw = at("Video", canvas.transform(), {62, 2, 16, 8});
    auto& video = raw.gameObject().AddComponent<RawImage>();
    video.texture = std::make_shared<Texture2D>(2, 1);
    video.texture->SetPixel(0, 0, kRed);
    video.texture->SetPixel(1, 0, kBlue);
    // Point filtering gives the two texels a hard border: x from 62 to 69 is red and from 70 to 77
    // blue, with no blend between them.
    video.texture->filterMode = FilterMode::Point;
    h.step();

    auto frame = render::renderFrame();
    struct Probe {
        int x, y;
        Color expected;
        const char* what;
    };
    const Probe probes[] = {
        {10, 30, kGrey, "backdrop"},
        {40, 20, kWhite, "panel"},
        {40, 30, kRed, "bar inside the mask"},
        {15, 30, kGrey, "bar cut off left of the mask"},
        {65, 30, kGrey, "bar cut off right of the mask"},
        {75, 55, kGreen, "sprite image"},
        {5, 5, {0.1f, 0.1f, 0.6f, 1}, "half transparent blue over grey"},
        {7, 53, kGrey, "check mark of a toggle that is off"},
        {64, 6, kRed, "left texel of the raw image"},
        {76, 6, kBlue, "right texel of the raw image"},
    };
    for (const Probe& p : probes) {
        // The label names the failing probe, as the pixel numbers alone would say little.
        EXPECT_TRUE(near(frame->GetPixel(p.x, p.y), p.expected)) << p.what;
    }
    toggle.isOn(true);
    frame = render::renderFrame();
    EXPECT_TRUE(near(frame->GetPixel(7, 53), kYellow)) << "check mark of a toggle that is on";
}

TEST_F(Drawing, CameraCanvasesSortAmongSpritesAndOverlaysCoverAll) {
    // Layers are ordered by their place in this list, so Front is drawn after Default.
    SortingLayer::setLayers({"Default", "Front"});
    Camera& camera = makeCamera(kBlack);
    sprite("Low", kRed, {0, 0, 0}, 0);     // screen 35 .. 45
    sprite("High", kBlue, {1, 0, 0}, 10);  // screen 45 .. 55
    auto& go = GameObject::Create("CameraCanvas");
    auto& canvas = go.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = Ref<Camera>(&camera);
    // This puts the canvas between the sprites with orders 0 and 10.
    canvas.sortingOrder = 5;
    // The strip covers x from 30 to 60 and y from 27 to 33. It overlaps both sprites but leaves
    // their lower edges free, which is what the probe at (40, 26) relies on.
    image(at("Strip", go.transform(), {30, 27, 30, 6}), kGreen);
    go.AddComponent<GraphicRaycaster>();
    int clicks = 0;
    go.transform().Find("Strip")->gameObject().AddComponent<Button>().onClick.add(
        [&] { ++clicks; });
    Canvas& overlay = makeCanvas("Overlay");
    image(at("Dot", overlay.transform(), {48, 28, 4, 4}), kYellow);
    h.step();
    h.click({32, 30});
    // This click is 2 pixels below the strip, so only the first one counts.
    h.click({32, 25});
    EXPECT_EQ(clicks, 1);

    auto frame = render::renderFrame();
    EXPECT_TRUE(near(frame->GetPixel(40, 30), kGreen)) << "canvas over the lower sprite";
    EXPECT_TRUE(near(frame->GetPixel(32, 30), kGreen));
    EXPECT_TRUE(near(frame->GetPixel(53, 30), kBlue)) << "higher sprite over the canvas";
    EXPECT_TRUE(near(frame->GetPixel(50, 30), kYellow)) << "overlay over everything";
    EXPECT_TRUE(near(frame->GetPixel(40, 26), kRed)) << "sprite below the strip";

    // The canvas still has order 5 against the sprite's 10. It now covers the sprite because the
    // layer is compared before the order.
    canvas.sortingLayerName("Front");
    frame = render::renderFrame();
    EXPECT_TRUE(near(frame->GetPixel(53, 30), kGreen)) << "a later layer beats any order";
}

TEST_F(Drawing, NestedCanvasWithItsOwnSortingIsDrawnAndHitOnItsOwn) {
    makeCamera(kBlack);
    Canvas& back = makeCanvas("Back");
    Canvas& middle = makeCanvas("Middle");
    middle.sortingOrder = 5;
    // This box fills the screen, so whatever belongs to the back canvas stays hidden unless it
    // sorts above order 5.
    image(at("Cover", middle.transform(), {0, 0, 80, 60}), kBlue);
    image(at("Plain", back.transform(), {0, 0, 40, 60}), kRed);
    auto& popup = at("Popup", back.transform(), {40, 0, 40, 60});
    auto& nested = popup.gameObject().AddComponent<Canvas>();
    // The nested canvas leaves its parent's place in the order and takes part with its own 10,
    // above the middle canvas.
    nested.overrideSorting = true;
    nested.sortingOrder = 10;
    image(makeRect("Face", popup, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), kGreen);
    int clicks = 0;
    popup.Find("Face")->gameObject().AddComponent<Button>().onClick.add([&] { ++clicks; });
    h.step();
    auto frame = render::renderFrame();
    EXPECT_TRUE(near(frame->GetPixel(20, 30), kBlue)) << "the middle canvas covers the back one";
    EXPECT_TRUE(near(frame->GetPixel(60, 30), kGreen)) << "the nested canvas sorts above both";
    h.click({60, 30});
    EXPECT_EQ(clicks, 1);
    // Without the override the popup sorts with its parent again, below the middle canvas. The
    // second click therefore lands on the cover, and the count stays at 1.
    nested.overrideSorting = false;
    EXPECT_TRUE(near(render::renderFrame()->GetPixel(60, 30), kBlue));
    h.click({60, 30});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Drawing, WorldCanvasesDrawAndTakeThePointerInTheWorld) {
    makeCamera(kBlack);
    sprite("High", kBlue, {1, 0, 0}, 10);
    auto& go = GameObject::Create("WorldCanvas");
    auto& canvas = go.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    go.AddComponent<GraphicRaycaster>();
    auto& rt = canvas.rectTransform();
    rt.sizeDelta({100, 100});
    // 100 units of size at a scale of 0.01 make one world unit, or 10 pixels. Placed at x = 1, the
    // canvas shares pixel (50, 30) with the sprite, so that pixel tells which of them is in front.
    rt.localScale({0.01f, 0.01f, 1});  // one world unit
    rt.position({1, 0, 0});
    image(makeRect("Face", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), kWhite);
    int clicks = 0;
    rt.Find("Face")->gameObject().AddComponent<Button>().onClick.add([&] { ++clicks; });
    h.step();
    EXPECT_TRUE(near(render::renderFrame()->GetPixel(50, 30), kBlue));
    // The sprite has order 10, so raising the canvas to 20 swaps the two.
    canvas.sortingOrder = 20;
    EXPECT_TRUE(near(render::renderFrame()->GetPixel(50, 30), kWhite));
    h.click({50, 30});
    // Pixel 20 is two world units left of the origin, far from the canvas, so this click must not
    // count.
    h.click({20, 30});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Drawing, MissingPictureOrFontIsReportedOnceAndDrawnWithout) {
    makeCamera(kBlack);
    Canvas& canvas = makeCanvas();
    auto& broken = image(at("Broken", canvas.transform(), {0, 0, 20, 20}), kRed);
    // This sprite object exists but has no texture, which is a different case from an image with
    // no sprite at all.
    broken.sprite = std::make_shared<Sprite>();  // a picture that could not be read
    auto& label = at("Label", canvas.transform(), {20, 0, 60, 60});
    auto& text = label.gameObject().AddComponent<Text>();
    text.text = "MMM";
    text.fontSize = 30;
    h.step();
    std::shared_ptr<Texture2D> frame;
    // Drawing three times shows that the warnings are given once and not for every frame.
    for (int i = 0; i < 3; ++i) {
        frame = render::renderFrame();
    }
    EXPECT_TRUE(near(frame->GetPixel(10, 10), kRed));
    int lit = 0;
    for (int y = 0; y < 60; ++y) {
        // Counting starts at x = 20, where the label begins and the red box ends. The box is red
        // too and would otherwise add to the count.
        for (int x = 20; x < 80; ++x) {
            lit += frame->GetPixel(x, y).r > 0.5f ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 20) << "the text is drawn with the default font";
    EXPECT_EQ(h.logs().count(LogType::Warning,
                             "Image Broken has a sprite without a picture; drawing it as plain "
                             "colour"),
              1);
    EXPECT_EQ(h.logs().count(LogType::Warning,
                             "Text Label has no font; drawing it with the default font"),
              1);
}

TEST_F(Drawing, AttachedBackendsDrawCanvasesEveryFrame) {
    makeCamera(kBlack);
    Canvas& canvas = makeCanvas();
    image(at("Box", canvas.transform(), {10, 10, 20, 20}), kGreen);
    auto offscreen = std::make_unique<render::OffscreenBackend>();
    // The plain pointer is taken before the move, because the render system owns the backend from
    // then on.
    auto* shown = offscreen.get();
    render::RenderSystem::get().attach(std::move(offscreen));
    // The step itself draws into the attached backend; no render call is made here.
    h.step();
    ASSERT_TRUE(shown->lastFrame());
    EXPECT_TRUE(near(shown->lastFrame()->GetPixel(20, 20), kGreen));
    canvas.gameObject().SetActive(false);
    h.step();
    // With its canvas inactive, the next frame must show the camera's background and not keep the
    // old box.
    EXPECT_TRUE(near(shown->lastFrame()->GetPixel(20, 20), kBlack));
}

TEST_F(Drawing, WindowShowsTheSameCanvasAsTheOffscreenPicture) {
    std::string error;
    // Opening may fail on a machine without a display. The test is then skipped with the reason
    // and does not count as failed.
    auto window = render::WindowBackend::open({"test", 80, 60, false, false}, &error);
    if (!window) {
        GTEST_SKIP() << "no window here: " << error;
    }
    makeCamera(kBlack);
    Canvas& canvas = makeCanvas();
    image(at("Left", canvas.transform(), {0, 0, 40, 60}), kRed);
    image(at("Right", canvas.transform(), {40, 0, 40, 60}), kBlue);
    // Pixels are read back through lastFrame below, so the window is told to keep its frames
    // before it draws the first one.
    window->keepFrames(true);
    auto* shown = window.get();
    render::RenderSystem::get().attach(std::move(window));
    h.step();
    auto frame = shown->lastFrame();
    ASSERT_TRUE(frame);
    auto picture = render::renderFrame();
    for (auto [x, y] : {std::pair{10, 30}, std::pair{70, 30}}) {
        // The two pictures come from different backends, so the tolerance is a little wider than
        // the usual one. One probe lies in either half, which would also catch a picture mirrored
        // left to right.
        EXPECT_TRUE(near(frame->GetPixel(x, y), picture->GetPixel(x, y), 3.0f / 255)) << x;
    }
}

// Columns of a row whose colour differs from `background`.
std::vector<int> inkColumns(const Texture2D& frame, int y, Color background) {
    // Columns are gathered from left to right, so the first entry is the left edge of the ink and
    // the last the right edge. The tolerance of 0.1 leaves out edge pixels that hardly differ from
    // the background.
    std::vector<int> columns;
    for (int x = 0; x < frame.width(); ++x) {
        if (!near(frame.GetPixel(x, y), background, 0.1f)) {
            columns.push_back(x);
        }
    }
    return columns;
}

TEST_F(Drawing, TextOutlineRingsTheGlyphsInItsColourAndFadesWithTheText) {
    makeCamera(kBlack);
    Canvas& canvas = makeCanvas();
    image(makeRect("Backdrop", canvas.transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
          kBlue);
    auto& text = at("Label", canvas.transform(), {0, 0, 80, 60}).gameObject().AddComponent<Text>();
    text.font = Font::defaultFont();
    text.fontSize = 40;
    text.text = "I";
    text.alignment = TextAlignment::Center;
    text.color = kWhite;
    text.outlineColor = kRed;
    h.step();
    const int row = 30;  // through the middle of the letter
    // The bare letter is measured first, before a distance is set, and its edges serve as the
    // reference for the probes that follow. They come from the rendered picture because the width
    // of the glyph depends on the font.
    auto plain = inkColumns(*render::renderFrame(), row, kBlue);
    // An empty row has no first or last column, so the test must stop here if nothing was drawn.
    ASSERT_FALSE(plain.empty());
    const int left = plain.front(), right = plain.back();

    text.outlineDistance = 3;
    auto frame = render::renderFrame();
    // Two pixels outside the stroke lies within the distance of 3, while six pixels, probed
    // further down, lies beyond it.
    EXPECT_TRUE(near(frame->GetPixel(left - 2, row), kRed)) << "left of the stroke";
    EXPECT_TRUE(near(frame->GetPixel(right + 2, row), kRed)) << "right of the stroke";
    EXPECT_TRUE(near(frame->GetPixel((left + right) / 2, row), kWhite)) << "the stroke on top";
    EXPECT_TRUE(near(frame->GetPixel(left - 6, row), kBlue)) << "beyond the distance";
    auto ringed = inkColumns(*frame, row, kBlue);
    // The ring should widen the letter by 3 pixels; one pixel either way is allowed for soft glyph
    // edges.
    EXPECT_GE(plain.front() - ringed.front(), 2);
    EXPECT_LE(plain.front() - ringed.front(), 4);

    // Half-faded text: the ring shows the backdrop through it (neighbouring copies of the
    // glyph overlap, so it is somewhat stronger than half).
    text.color = {1, 1, 1, 0.5f};
    Color faded = render::renderFrame()->GetPixel(left - 2, row);
    // One half-transparent copy would give red 0.5 over the blue. Two overlapping ones give 1 -
    // 0.5 * 0.5 = 0.75 and leave 0.25 of the blue, which is still inside these limits.
    EXPECT_GT(faded.r, 0.4f);
    EXPECT_LT(faded.r, 0.8f);
    EXPECT_GT(faded.b, 0.2f);
    text.color = {1, 1, 1, 0};
    // The outline colour itself is still opaque red. The row is empty only because the text's
    // alpha also scales the ring.
    EXPECT_TRUE(inkColumns(*render::renderFrame(), row, kBlue).empty()) << "a hidden text";
}

}  // namespace
