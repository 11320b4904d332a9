/*
 * Runs alpha and colour tweens on sprites and text through simulated time and checks the values
 * midway and at the end. Linear easing makes the midpoint predictable, and the 0.05 tolerance
 * absorbs the frame steps around it.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class RenderFades : public rendertest::RenderTest {};

TEST_F(RenderFades, SpriteFadesItsAlphaAndCompletes) {
    auto& sr = makeSprite("overlay", {1, 1, 1, 1}, {0, 0, 0});
    sr.color = {0, 0, 0, 0};
    bool done = false;
    RenderTweens::Fade(sr, 1, 0.7f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    h.step();
    // 0.35 s is half of the 0.7 s fade, so alpha is near 0.5; the further 0.4 s makes 0.75 s and
    // passes the end.
    h.runFor(0.35f);
    EXPECT_NEAR(sr.color.a, 0.5f, 0.05f);
    EXPECT_FALSE(done);
    h.runFor(0.4f);
    EXPECT_TRUE(done);
    EXPECT_EQ(sr.color, Color(0, 0, 0, 1));
}

TEST_F(RenderFades, AlphaFadeKeepsColourChangesMadeMeanwhile) {
    auto& go = GameObject::Create("text");
    auto& text = go.AddComponent<TextMesh>();
    text.color = {1, 0, 0, 0};
    RenderTweens::Fade(text, 1, 1).SetEase(Ease::Linear);
    h.runFor(0.5f);
    // Set by hand in mid-tween: a fade that wrote back a whole stored colour would reset green to
    // 0.
    text.color.g = 1;
    h.runFor(0.6f);
    EXPECT_EQ(text.color, Color(1, 1, 0, 1));
}

TEST_F(RenderFades, ColourTweenBlendsAndBelongsToTheRenderer) {
    auto& sr = makeSprite("s", {1, 1, 1, 1}, {0, 0, 0});
    sr.color = {1, 0, 0, 1};
    RenderTweens::ToColor(sr, {0, 0, 1, 0.5f}, 1).SetEase(Ease::Linear);
    h.step();
    h.runFor(0.5f);
    EXPECT_NEAR(sr.color.r, 0.5f, 0.05f);
    EXPECT_NEAR(sr.color.b, 0.5f, 0.05f);
    EXPECT_TRUE(Tweens::IsTweening(&sr));
    // The return value counts the tweens finished, and finishing jumps to the end colour.
    EXPECT_EQ(Tweens::Complete(&sr), 1);
    EXPECT_EQ(sr.color, Color(0, 0, 1, 0.5f));

    auto& gone = makeSprite("gone", {1, 1, 1, 1}, {0, 0, 0});
    RenderTweens::Fade(gone, 0, 1);
    Destroy(&gone.gameObject());
    h.runFor(0.2f);
    EXPECT_EQ(Tweens::activeCount(), 0) << "ends silently with its renderer";
}

}  // namespace
