/*
 * UI tweens are run against a simulated clock and sampled halfway and after their end. Each test
 * builds elements on the fixture's canvas, starts tweens, lets the harness advance time and
 * compares the live property. Halfway values have a tolerance because they depend on which frame
 * is sampled, while end values are compared exactly. Which object a tween belongs to matters as
 * well, since querying, completing and killing go by that target.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiTweensTest : public uitest::UiTest {
  protected:
    // Member initialisers run after the base constructor, so the modules and the screen size are
    // set before the canvas is made.
    Canvas& canvas = makeCanvas();
};

TEST_F(UiTweensTest, GraphicFadeMovesOnlyAlphaAndKeepsColourChangesMadeMeanwhile) {
    auto& rt = makeBox("panel", canvas.transform(), {0, 0}, {50, 50});
    auto& image = rt.gameObject().AddComponent<Image>();
    image.color = {1, 0, 0, 0};
    bool done = false;
    UiTweens::Fade(image, 1, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    h.step();
    h.runFor(0.5f);
    EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
    EXPECT_FALSE(done);
    // The fade writes alpha and nothing else, so green set halfway is still there in the final
    // colour.
    image.color.g = 1;  // someone else tints it during the fade
    h.runFor(0.6f);
    EXPECT_TRUE(done);
    EXPECT_EQ(image.color, Color(1, 1, 0, 1));
}

TEST_F(UiTweensTest, GraphicColourTweenBlendsAllChannelsAndBelongsToTheGraphic) {
    auto& rt = makeBox("label", canvas.transform(), {0, 0}, {80, 20});
    auto& text = rt.gameObject().AddComponent<Text>();
    text.color = {1, 0, 0, 1};
    UiTweens::ToColor(text, {0, 0, 1, 0.5f}, 1).SetEase(Ease::Linear);
    h.step();
    h.runFor(0.5f);
    EXPECT_NEAR(text.color.r, 0.5f, 0.05f);
    EXPECT_NEAR(text.color.b, 0.5f, 0.05f);
    EXPECT_NEAR(text.color.a, 0.75f, 0.05f);
    EXPECT_FALSE(Tweens::IsTweening(&rt)) << "the graphic is the target, not its rectangle";
    // Completing by target jumps to the end colour and returns how many tweens it finished.
    EXPECT_EQ(Tweens::Complete(&text), 1);
    EXPECT_EQ(text.color, Color(0, 0, 1, 0.5f));
}

TEST_F(UiTweensTest, AnchoredPositionTweenMovesTheRectangleOnScreen) {
    // Pinned to the lower-left corner of a 400 x 300 screen.
    auto& rt = makeRect("button", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {10, 20}, {40, 30});
    UiTweens::AnchorPos(rt, {110, 220}, 1).SetEase(Ease::Linear);
    h.step();
    h.runFor(0.5f);
    // Halfway between 10 and 110 is 60, and between 20 and 220 is 120. The y tolerance is double
    // because y covers twice the distance in the same time.
    EXPECT_NEAR(rt.anchoredPosition().x, 60, 2);
    EXPECT_NEAR(rt.anchoredPosition().y, 120, 4);
    h.runFor(0.6f);
    EXPECT_EQ(rt.anchoredPosition(), Vector2(110, 220));
    EXPECT_TRUE(uitest::sameRect(rt.screenRect(), {110, 220, 40, 30}));
}

TEST_F(UiTweensTest, SizeTweenChangesWhatTheSizeAddsToTheAnchoredSpan) {
    // A pinned element: the size is the size.
    auto& pinned = makeBox("box", canvas.transform(), {0, 0}, {10, 10});
    // Stretched across the screen's width: the tween adds to the 400-unit span.
    auto& bar = makeRect("bar", canvas.transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 20});
    UiTweens::Size(pinned, {50, 30}, 0.5f);
    UiTweens::Size(bar, {-100, 20}, 0.5f);
    h.runFor(0.6f);
    EXPECT_EQ(pinned.sizeDelta(), Vector2(50, 30));
    // rect() is relative to the pivot, here the centre, so a 50 x 30 box starts at (-25, -15).
    EXPECT_TRUE(uitest::sameRect(pinned.rect(), {-25, -15, 50, 30}));
    // 400 - 100 leaves 300 units; with the pivot at mid-screen they span x 50 to 350.
    EXPECT_TRUE(uitest::sameRect(bar.screenRect(), {50, 0, 300, 20}));
}

TEST_F(UiTweensTest, RectTweensStopWithKillAndEndSilentlyWithTheirObject) {
    auto& rt = makeBox("moving", canvas.transform(), {0, 0}, {10, 10});
    bool completed = false;
    UiTweens::AnchorPos(rt, {100, 0}, 1).OnComplete([&] { completed = true; });
    UiTweens::Size(rt, {100, 100}, 1);
    h.runFor(0.3f);
    // Both tweens target the rectangle, so one call stops two. The next run goes past their
    // original end to show that neither moves nor completes.
    EXPECT_EQ(Tweens::Kill(&rt), 2);
    Vector2 stopped = rt.anchoredPosition();
    h.runFor(1);
    EXPECT_EQ(rt.anchoredPosition(), stopped);
    EXPECT_FALSE(completed);

    auto& gone = makeBox("gone", canvas.transform(), {0, 0}, {10, 10});
    auto& image = gone.gameObject().AddComponent<Image>();
    UiTweens::AnchorPos(gone, {50, 50}, 1);
    UiTweens::Fade(image, 0, 1);
    // The two tweens have different targets, the rectangle and the image, but both belong to the
    // destroyed object and must be gone after the next frames.
    Destroy(&gone.gameObject());
    h.runFor(0.2f);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

}  // namespace
