/*
 * Checks how Blinker switches a sprite between full white and white at 0.8 alpha, frame by frame
 * through the test harness. The fixture builds one object that carries both the renderer and the
 * Blinker; the tests set public fields, step the harness and read the renderer's colour back.
 * Timing comes from changesDuring, which notes the engine time whenever a step leaves a new
 * colour. One test instead hands the Blinker a renderer that sits on another object.
 */
#include "src/gameutil/Blinker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Color;
using engine::GameObject;
using NuvUtils::GameUtil::Blinker;

const Color kFull = Color::white();
const Color kDim{1, 1, 1, 0.8f};

class BlinkerTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the harness exists before the object, and the
    // SpriteRenderer is attached before the Blinker.
    BlinkerTest() : sprite(caret.AddComponent<engine::SpriteRenderer>()) {}

    // Runs `seconds` and returns the times at which the colour changed.
    std::vector<float> changesDuring(float seconds) {
        std::vector<float> at;
        Color last = sprite.color;
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            h.step();
            if (!(sprite.color == last)) {
                at.push_back(engine::Time::time());
                last = sprite.color;
            }
        }
        return at;
    }

    engine::testing::Harness h;
    GameObject& caret = GameObject::Create("Caret");
    engine::SpriteRenderer& sprite;
    Blinker& blinker = caret.AddComponent<Blinker>();
};

TEST_F(BlinkerTest, AlternatesEveryBlinkDurationWhileOn) {
    blinker.blink = true;
    h.step();
    EXPECT_EQ(sprite.color, kDim);
    std::vector<float> changes = changesDuring(1.3f);
    ASSERT_GE(changes.size(), 4u);
    // A gap may be off by 1.5 / 60 = 0.025 s, because the colour is sampled once per step.
    for (size_t i = 1; i < changes.size(); ++i) {
        EXPECT_NEAR(changes[i] - changes[i - 1], 0.3f, 1.5f / 60) << "change " << i;
    }
    // It only ever shows the two colours.
    blinker.blink = false;
    const Color kept = sprite.color;
    EXPECT_TRUE(kept == kFull || kept == kDim);
    EXPECT_TRUE(changesDuring(1).empty());
    EXPECT_EQ(sprite.color, kept);
}

TEST_F(BlinkerTest, HideAfterDisplayMakesAnIdleCaretTransparent) {
    blinker.hideAfterDisplay = true;
    h.step();
    EXPECT_EQ(sprite.color, Color::clear());
    blinker.blink = true;
    h.step();
    // Transparent is not the full colour, so the first blink shows it.
    EXPECT_EQ(sprite.color, kFull);
}

TEST_F(BlinkerTest, ReactivationRestartsTheCycleFromTheFullColour) {
    blinker.blink = true;
    // The dim phase lasts 0.3 s, so at 0.35 s the sprite is back at full.
    h.runFor(0.35f);
    ASSERT_EQ(sprite.color, kFull);
    caret.SetActive(false);
    h.runFrames(3);
    // Back from full, the restarted routine shows the blink colour at once and holds it for a
    // whole period.
    const float reactivated = engine::Time::time();
    caret.SetActive(true);
    EXPECT_EQ(sprite.color, kDim);
    EXPECT_FALSE(blinker.needsReactivation);
    std::vector<float> changes = changesDuring(0.65f);
    // Changes fall near 0.3 s and 0.6 s; the next, near 0.9 s, lies outside the 0.65 s window.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0] - reactivated, 0.3f, 1.5f / 60);
}

TEST_F(BlinkerTest, UsesAGivenRenderer) {
    auto& other = GameObject::Create("Other").AddComponent<engine::SpriteRenderer>();
    GameObject& holder = GameObject::Create("Holder");
    // Inactive until the renderer is set, so the Blinker starts with its target in place.
    holder.SetActive(false);
    Blinker& remote = holder.AddComponent<Blinker>();
    remote.blinkerRenderer = &other;
    remote.blink = true;
    holder.SetActive(true);
    h.step();
    EXPECT_EQ(other.color, kDim);
}

}  // namespace
