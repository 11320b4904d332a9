/*
 * Runs the fade overlay through its fades and kills, and checks its colour, its state, the switch
 * of its object and the events it sends. Each test gets a screen from create(), which also adds a
 * listener that stores every later event with its time. The harness then moves time on, and the
 * test compares the stored events with the ones it expects. Because the listener joins right after
 * creation, what a test triggers is recorded from its first call on.
 */
#include "src/shell/FadeScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "src/common/Errors.h"

namespace {

using engine::Color;
using engine::LogType;
using engine::Time;
using NuvUtils::FadeScreen;
using NuvUtils::FadeState;

constexpr float kFrame = 1.0f / 60.0f;
// Absorbs float rounding when times are added. At 1 ms it is far below a frame (about 16.7 ms), so
// a report two frames late still fails the upper bounds.
constexpr float kSlack = 1e-3f;
// Differs from kClear in alpha alone, so a fade between the two never passes through another hue.
const Color kBlack{0, 0, 0, 1};
const Color kClear{0, 0, 0, 0};

struct Report {
    FadeState state;
    float time;
};

class FadeScreenTest : public ::testing::Test {
  protected:
    // The layer has to be known before create() asks for it by name.
    void SetUp() override { engine::SortingLayer::setLayers({"Default", "foreground9"}); }

    // The listener writes into the fixture, so events of several screens made in one test end up
    // in the same list, in order of arrival.
    FadeScreen& create(FadeState initial = FadeState::INVISIBLE) {
        FadeScreen& fs = FadeScreen::CreateFadeScreen(initial, "foreground9");
        fs.FadeEvent.add([this](FadeScreen*, FadeState s) {
            reports.push_back({s, Time::time()});
        });
        return fs;
    }
    // Drops the times, so that one exact comparison covers which events came, how many and in what
    // order.
    std::vector<FadeState> states() const {
        std::vector<FadeState> out;
        for (const Report& r : reports) {
            out.push_back(r.state);
        }
        return out;
    }
    static Color color(FadeScreen& fs) { return fs.sRenderer->color; }

    engine::testing::Harness h;
    std::vector<Report> reports;
};

TEST_F(FadeScreenTest, CreationMakesASwitchedOffFullViewOverlay) {
    // Both starting states give a switched-off object; only the colour and the reported state
    // differ. The reports of both passes add up, so the single check after the loop covers both
    // screens.
    for (FadeState initial : {FadeState::INVISIBLE, FadeState::VISIBLE}) {
        FadeScreen& fs = create(initial);
        EXPECT_EQ(fs.gameObject().name, "FadeScreen");
        EXPECT_FALSE(fs.gameObject().activeSelf());
        EXPECT_EQ(fs.CurrentState(), initial);
        // The sprite is one pixel stretched by this scale, and its centre pivot spreads it evenly
        // around the object's position.
        EXPECT_EQ(fs.transform().localScale(), (engine::Vector3{3552, 2000, 1}));
        ASSERT_TRUE(fs.sRenderer);
        EXPECT_EQ(fs.sRenderer->sortingLayerName(), "foreground9");
        EXPECT_EQ(color(fs), initial == FadeState::INVISIBLE ? kClear : kBlack);
        const auto& sprite = fs.sRenderer->sprite;
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->texture()->width(), 1);
        EXPECT_EQ(sprite->texture()->GetPixel(0, 0), kBlack);
        EXPECT_EQ(sprite->normalizedPivot(), (engine::Vector2{0.5f, 0.5f}));
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(FadeScreenTest, FadeInOutReportsEachStateOnTime) {
    FadeScreen& fs = create();
    float t0 = Time::time();
    // Fade in for 0.7 s, hold for 0.5 s, fade out for 0.7 s: the events are due at 0, 0.7, 1.2 and
    // about 1.9 s after t0.
    fs.FadeInOut(0.7f, 0.5f);
    EXPECT_TRUE(fs.gameObject().activeSelf());
    // 1.0 s lies within the hold, between 0.7 and 1.2 s, so the overlay must be fully black.
    h.runFor(1.0f);
    EXPECT_EQ(color(fs), kBlack);
    h.runFor(2.0f);
    ASSERT_EQ(states(), (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::VISIBLE,
                                                FadeState::IN_TRANSITION, FadeState::INVISIBLE}));
    // The first event comes from the call itself, before a frame has passed.
    EXPECT_NEAR(reports[0].time, t0, kSlack);
    // State changes happen on frames, so a report may come up to one frame after it is due but not
    // before.
    EXPECT_GE(reports[1].time, t0 + 0.7f - kSlack);
    EXPECT_LE(reports[1].time, t0 + 0.7f + kFrame + kSlack);
    EXPECT_GE(reports[2].time, t0 + 1.2f - kSlack);
    EXPECT_LE(reports[2].time, t0 + 1.2f + kFrame + kSlack);
    // Measured from the start of the fade-out rather than from t0, because that start may itself
    // be a frame late and the two delays would add up.
    EXPECT_GE(reports[3].time, reports[2].time + 0.7f - kSlack);
    EXPECT_LE(reports[3].time, reports[2].time + 0.7f + kFrame + kSlack);
    EXPECT_EQ(fs.CurrentState(), FadeState::INVISIBLE);
    EXPECT_FALSE(fs.gameObject().activeSelf());
    EXPECT_EQ(color(fs), kClear);
}

TEST_F(FadeScreenTest, FadeInGoesLinearlyFromClearToBlack) {
    FadeScreen& fs = create();
    fs.FadeIn(1.0f);
    // The call alone must not make the colour jump; it changes as time runs.
    EXPECT_EQ(color(fs), kClear);
    h.runFor(0.5f);
    // Half of the 1 s fade gives alpha 0.5. One frame changes it by about 0.017, so the tolerance
    // allows not quite two frames.
    EXPECT_NEAR(color(fs).a, 0.5f, 0.03f);
    h.runFor(0.6f);
    EXPECT_EQ(states(), (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::VISIBLE}));
    EXPECT_TRUE(fs.gameObject().activeSelf());
}

TEST_F(FadeScreenTest, FadeOutEndsInvisibleAndSwitchedOff) {
    FadeScreen& fs = create(FadeState::VISIBLE);
    bool activeAtReport = true;
    // Reads the switch at the moment of the event, which a check after the run could not tell: the
    // object is switched off first and reports INVISIBLE second. The flag starts as true, so false
    // also proves that the listener ran.
    fs.FadeEvent.add([&](FadeScreen* target, FadeState s) {
        if (s == FadeState::INVISIBLE) {
            activeAtReport = target->gameObject().activeSelf();
        }
    });
    fs.FadeOut(0.3f);
    EXPECT_EQ(color(fs), kBlack);
    h.runFor(0.4f);
    EXPECT_EQ(states(), (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::INVISIBLE}));
    EXPECT_FALSE(activeAtReport);
}

TEST_F(FadeScreenTest, FadeDuringAFadeOnlyWarns) {
    FadeScreen& fs = create();
    fs.FadeIn(0.5f);
    // Each of the three calls during the running fade logs one warning, hence the count of 3, and
    // the first fade ends as if they had not been made.
    fs.FadeIn(0.5f);
    fs.FadeOut(0.5f);
    fs.FadeInOut(0.5f, 0.1f);
    EXPECT_EQ(h.logs().count(LogType::Warning,
                             "Cannot start new fade operation because one is already in progress!"),
              3);
    h.runFor(0.6f);
    EXPECT_EQ(states(), (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::VISIBLE}));
}

TEST_F(FadeScreenTest, KillDuringFadeInCompletesItThenReportsTheKillState) {
    FadeScreen& fs = create();
    fs.FadeInOut(0.7f, 0.5f);
    h.runFor(0.3f);
    // The kill comes 0.3 s into a 0.7 s fade-in. It jumps to the end of that fade, which reports
    // VISIBLE, and only then takes on and reports the requested state.
    fs.KillFade(FadeState::INVISIBLE, true);
    EXPECT_EQ(states(), (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::VISIBLE,
                                                FadeState::INVISIBLE}));
    EXPECT_EQ(fs.CurrentState(), FadeState::INVISIBLE);
    EXPECT_EQ(color(fs), kClear);
    EXPECT_TRUE(fs.Killed);
    // The kill leaves the object's switch alone, and the pending fade-out never starts.
    EXPECT_TRUE(fs.gameObject().activeSelf());
    // The rest of the sequence would have taken 0.4 + 0.5 + 0.7 = 1.6 s, so 2 s without a fourth
    // report show that it was dropped.
    h.runFor(2.0f);
    EXPECT_EQ(reports.size(), 3u);
    fs.FadeIn(0.5f);
    EXPECT_EQ(h.logs().count(LogType::Warning,
                             "Fade screen instance cannot be re-used after kill! Method call will "
                             "be ignored!"),
              1);
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(FadeScreenTest, KillWithoutEventIntoVisibleTurnsBlackQuietly) {
    FadeScreen& fs = create();
    // With false the kill sends no event but still sets state and colour. The object stays
    // switched off, as it was created.
    fs.KillFade(FadeState::VISIBLE, false);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(fs.CurrentState(), FadeState::VISIBLE);
    EXPECT_EQ(color(fs), kBlack);
    EXPECT_FALSE(fs.gameObject().activeSelf());
}

TEST_F(FadeScreenTest, KillIntoTransitionIsRefused) {
    FadeScreen& fs = create();
    // A kill must end in a settled state. The refusal comes before anything changes, so the screen
    // is neither marked as killed nor moved to another state.
    try {
        fs.KillFade(FadeState::IN_TRANSITION, true);
        FAIL() << "expected an error";
    } catch (const NuvUtils::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid state for kill!");
    }
    EXPECT_FALSE(fs.Killed);
    EXPECT_EQ(fs.CurrentState(), FadeState::INVISIBLE);
}

}  // namespace
