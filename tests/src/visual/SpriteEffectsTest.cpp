/*
 * Checks small components that drive renderers: a frame animation, its random delayed start, a
 * grey effect with an adjustable amount, and two components that keep a renderer on a named
 * sorting layer. The tests set public fields or call setters, advance the harness frame by frame,
 * and read the outcome from the renderer or its material. Fields that tests write directly are
 * picked up in a later frame, while setters are expected to act at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "src/visual/AnimRandomStart.h"
#include "src/visual/LineRendererLayer.h"
#include "src/visual/NUVGrayscale.h"
#include "src/visual/RendererLayer.h"
#include "src/visual/SpriteAnimation.h"

namespace {

using engine::GameObject;
using namespace NuvUtils::Visual;

// The sprites carry no content; they are told apart by pointer, so each has to be a separate
// object.
std::vector<std::shared_ptr<engine::Sprite>> threeFrames() {
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back(std::make_shared<engine::Sprite>());
    }
    return frames;
}

class SpriteAnimationTest : public ::testing::Test {
  protected:
    // The object stays asleep until frames, rate and loop are set, so the animation starts with
    // its final settings. Each call creates a new object and points renderer at it, so
    // shownFrame() follows the latest animation.
    SpriteAnimation& animation(bool loop) {
        GameObject& go = GameObject::Create("Flag");
        go.SetActive(false);
        renderer = &go.AddComponent<engine::SpriteRenderer>();
        auto& a = go.AddComponent<SpriteAnimation>();
        a.frames = frames;
        a.frameRate = 10;
        a.loop = loop;
        go.SetActive(true);
        return a;
    }
    int shownFrame() const {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (renderer->sprite == frames[i]) {
                return static_cast<int>(i);
            }
        }
        // No frame matches, so the renderer shows nothing from this animation.
        return -1;
    }

    engine::testing::Harness h;
    std::vector<std::shared_ptr<engine::Sprite>> frames = threeFrames();
    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(SpriteAnimationTest, ShowsTheFramesAtItsRateInALoopOrOnce) {
    for (bool loop : {true, false}) {
        SpriteAnimation& a = animation(loop);
        EXPECT_EQ(shownFrame(), 0);
        std::vector<int> seen;
        const float start = engine::Time::time();
        // At 10 frames a second the picture changes at 0.1, 0.2 and so on up to 0.6 seconds.
        // Stopping at 0.65, midway between two changes, keeps small timing differences from adding
        // or losing one. Looping gives seven entries, 0 1 2 0 1 2 0, while a single pass stays at
        // 2.
        while (engine::Time::time() - start < 0.65f) {
            h.step();
            // Many steps show the same frame, so a frame is recorded just when it differs from the
            // last one seen.
            if (seen.empty() || seen.back() != shownFrame()) {
                seen.push_back(shownFrame());
            }
        }
        EXPECT_EQ(seen,
                  loop ? (std::vector<int>{0, 1, 2, 0, 1, 2, 0}) : (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(a.frameIndex(), shownFrame());
    }
}

TEST_F(SpriteAnimationTest, SwitchedOffItHoldsItsFrame) {
    SpriteAnimation& a = animation(true);
    // 0.15 seconds lies in the middle of frame 1, which lasts from 0.1 to 0.2.
    h.runFor(0.15f);
    ASSERT_EQ(shownFrame(), 1);
    a.enabled(false);
    h.runFor(0.5f);
    EXPECT_EQ(shownFrame(), 1);
    // The half second spent switched off must not count. Another 0.1 seconds brings the running
    // time to 0.25, which is frame 2; counting the pause would have moved it further on.
    a.enabled(true);
    h.runFor(0.1f);
    EXPECT_EQ(shownFrame(), 2);
    a.Rewind();
    EXPECT_EQ(shownFrame(), 0);
}

TEST(AnimRandomStart, StartsEachCopyAfterAWholeNumberOfSecondsBelowTheMaximum) {
    engine::testing::Harness h;
    // The seed fixes the delays drawn below, so the check that both values occur gives the same
    // result in each run.
    engine::Random::InitState(11);
    struct Copy {
        SpriteAnimation* animation;
        AnimRandomStart* starter;
        // A negative value means not started yet, which also lets the loop below record the first
        // enabled frame and ignore later ones.
        float startedAt = -1;
    };
    std::vector<Copy> copies;
    for (int i = 0; i < 40; ++i) {
        GameObject& go = GameObject::Create("Bird");
        go.SetActive(false);
        go.AddComponent<engine::SpriteRenderer>();
        auto& animation = go.AddComponent<SpriteAnimation>();
        auto& starter = go.AddComponent<AnimRandomStart>();
        // With whole seconds from 1 and a maximum of 3 that is excluded, the possible delays are 1
        // and 2.
        starter.MinStartTime = 1;
        starter.MaxStartTime = 3;
        go.SetActive(true);
        // The starter has to switch the animation off as soon as the object wakes, or it would run
        // during the delay.
        EXPECT_FALSE(animation.enabled());
        copies.push_back({&animation, &starter});
    }
    const float created = engine::Time::time();
    // Four seconds is longer than the largest possible delay, so each copy has had time to start.
    while (engine::Time::time() - created < 4) {
        h.step();
        for (Copy& c : copies) {
            if (c.startedAt < 0 && c.animation->enabled()) {
                c.startedAt = engine::Time::time() - created;
            }
        }
    }
    std::map<int, int> byDelay;
    for (const Copy& c : copies) {
        ASSERT_GE(c.startedAt, 0);
        const int delay = c.starter->ActualStartTime;
        ++byDelay[delay];
        // The start is seen at the end of a step, so it may trail the exact delay slightly; the
        // tolerance is 1.5 / 60, or 0.025 seconds.
        EXPECT_NEAR(c.startedAt, delay, 1.5f / 60);
    }
    // Two different delays in total, with 1 and 2 both present, also proves that 3 did not occur.
    EXPECT_EQ(byDelay.size(), 2u);
    EXPECT_GT(byDelay[1], 0);
    EXPECT_GT(byDelay[2], 0);
}

class NUVGrayscaleTest : public ::testing::Test {
  protected:
    // Called by the tests themselves instead of SetUp, so that one test can run without the
    // shader.
    void registerShader() {
        engine::Shader::Register(std::make_shared<engine::Shader>(
            "Sprites/NUVGrayScale", engine::ShaderProgram::Grayscale,
            std::map<std::string, float>{{engine::kEffectAmount, 1}}));
    }
    engine::SpriteRenderer& sprite(const char* name = "Card") {
        return GameObject::Create(name).AddComponent<engine::SpriteRenderer>();
    }
    // Reads the amount through the renderer's own material, which is the value that affects
    // drawing, not the component's field.
    static float amount(engine::SpriteRenderer& r) {
        return r.material()->GetFloat(engine::kEffectAmount);
    }

    engine::testing::Harness h;
};

TEST_F(NUVGrayscaleTest, GreysTheSpriteThroughTheSharedMaterial) {
    registerShader();
    engine::SpriteRenderer& card = sprite();
    auto& grey = card.gameObject().AddComponent<NUVGrayscale>();
    ASSERT_NE(NUVGrayscale::GrayScaleMaterial(), nullptr);
    EXPECT_EQ(NUVGrayscale::GrayScaleMaterial()->shader()->name(), "Sprites/NUVGrayScale");
    // The component found the renderer on its own object without being told.
    EXPECT_EQ(grey.renderer.get(), &card);
    EXPECT_EQ(amount(card), 1);

    // Each sprite keeps its own amount.
    engine::SpriteRenderer& other = sprite("Other");
    // The two sprites get different amounts and both are read afterwards, so a value written to
    // something they share would show up in the wrong sprite.
    other.gameObject().AddComponent<NUVGrayscale>().Intensity(0.25f);
    grey.Intensity(0.5f);
    EXPECT_EQ(amount(card), 0.5f);
    EXPECT_EQ(amount(other), 0.25f);
    EXPECT_EQ(grey.oldItensity, 0.5f);

    // Amounts are limited to the range 0 to 1: 3 becomes 1, and -1 becomes 0.
    grey.Intensity(3);
    EXPECT_EQ(amount(card), 1);
    grey.Intensity(-1);
    EXPECT_EQ(amount(card), 0);
}

TEST_F(NUVGrayscaleTest, GreyAndColouredLeaveTheIntensityAndDirectWritesApplyNextFrame) {
    registerShader();
    engine::SpriteRenderer& card = sprite();
    auto& grey = card.gameObject().AddComponent<NUVGrayscale>();
    grey.Intensity(0.4f);
    // Changes the drawn amount to 0 but keeps the chosen intensity of 0.4. SetGrayScale then goes
    // to full grey, 1, and not back to 0.4.
    grey.SetColored();
    EXPECT_EQ(amount(card), 0);
    EXPECT_EQ(grey.Intensity(), 0.4f);
    grey.SetGrayScale();
    EXPECT_EQ(amount(card), 1);

    // A direct write skips the setter. The next frame notices that the field differs from
    // oldItensity, applies it and brings oldItensity up to date.
    grey.intensity = 0.7f;
    h.step();
    EXPECT_FLOAT_EQ(amount(card), 0.7f);
    EXPECT_EQ(grey.oldItensity, 0.7f);
}

TEST_F(NUVGrayscaleTest, WithoutTheShaderTheSpriteIsOnlyDimmed) {
    engine::SpriteRenderer& card = sprite();
    card.gameObject().AddComponent<NUVGrayscale>();
    EXPECT_EQ(NUVGrayscale::GrayScaleMaterial(), nullptr);
    EXPECT_TRUE(
        h.logs().contains(engine::LogType::Warning, "Could not load NUVGrayscale shader!!!!"));
    // The fallback lowers the opacity to 0.75, leaving a visible sign even though no grey material
    // exists.
    EXPECT_EQ(card.color.a, 0.75f);
}

TEST_F(NUVGrayscaleTest, WithoutASpriteItOnlyWarns) {
    registerShader();
    auto& grey = GameObject::Create("Empty").AddComponent<NUVGrayscale>();
    EXPECT_TRUE(
        h.logs().contains(engine::LogType::Warning,
                          "NUVGrayscale is attached to an object without a SpriteRenderer!"));
    // With no renderer to write to, the setters and the frame update still have to return
    // normally.
    grey.Intensity(0.5f);
    grey.SetColored();
    h.step();
    EXPECT_EQ(grey.renderer.get(), nullptr);
}

TEST(RendererLayers, MoveTheirRendererToTheNamedLayer) {
    engine::testing::Harness h;
    // The layer names must exist before a renderer can be moved to them.
    engine::SortingLayer::setLayers({"Default", "Background", "Front"});
    GameObject& text = GameObject::Create("Label");
    auto& mesh = text.AddComponent<engine::TextMesh>();
    auto& layer = text.AddComponent<RendererLayer>();
    GameObject& rope = GameObject::Create("Rope");
    auto& line = rope.AddComponent<engine::LineRenderer>();
    auto& lineLayer = rope.AddComponent<LineRendererLayer>();

    // Both layer components are still unnamed in this frame, which gives the baseline for the
    // moves below.
    h.step();
    EXPECT_EQ(mesh.sortingLayerName(), "Default");  // no layer named: left alone
    layer.sortingLayer = "Front";
    lineLayer.sortingLayer = "Background";
    h.step();
    EXPECT_EQ(mesh.sortingLayerName(), "Front");
    EXPECT_EQ(line.sortingLayerName(), "Background");

    // Moved elsewhere by code, it comes back in the next frame.
    mesh.sortingLayerName("Background");
    h.step();
    EXPECT_EQ(mesh.sortingLayerName(), "Front");
}

}  // namespace
