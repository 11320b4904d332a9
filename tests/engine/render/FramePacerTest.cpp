#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FramePacer.h"

using engine::render::FramePacer;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;
// A point on the pacer's clock, in milliseconds from an arbitrary start.
Clock::time_point at(double ms) {
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms)));
}
double msOf(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

TEST(FramePacer, FramesReadyEarlyWaitForTheNextRefreshAndLateOnesGoAtOnce) {
    FramePacer pacer(10ms);
    struct Step {
        double ready, shown;
        const char* why;
    };
    const Step steps[] = {
        {1000, 1000, "the first frame goes at once"},
        {1003, 1010, "early: waits a whole interval after the last"},
        {1012, 1020, "early again"},
        {1030, 1030, "exactly due"},
        {1047, 1047, "late: shown at once, not held to the next grid point"},
        {1049, 1057, "the grid starts again from the late frame"},
        {1057, 1067, "the wait keeps the pace when work takes no time"},
    };
    for (const Step& s : steps) {
        EXPECT_NEAR(msOf(pacer.showAt(at(s.ready))), s.shown, 1e-6) << s.why;
    }
}

TEST(FramePacer, TheIntervalFollowsTheRefreshRateAndAnUnknownRateCountsAsSixty) {
    struct Case {
        int hz;
        double intervalMs;
    };
    for (Case c : {Case{60, 1000.0 / 60}, Case{0, 1000.0 / 60}, Case{-5, 1000.0 / 60},
                   Case{144, 1000.0 / 144}, Case{30, 1000.0 / 30}}) {
        FramePacer pacer = FramePacer::forRefreshRate(c.hz);
        double interval = std::chrono::duration<double, std::milli>(pacer.interval()).count();
        EXPECT_NEAR(interval, c.intervalMs, 1e-3) << c.hz;
        pacer.showAt(at(0));
        EXPECT_NEAR(msOf(pacer.showAt(at(1))), c.intervalMs, 1e-3) << c.hz;
    }
}

TEST(FramePacer, AnIntervalOfNothingStillMovesForward) {
    FramePacer pacer(Clock::duration::zero());
    Clock::time_point first = pacer.showAt(at(5));
    EXPECT_GT(pacer.showAt(at(5)), first) << "two frames are never shown at the same moment";
}

// A display said to wait for its refresh that shows frames faster than it, again and again,
// does not wait; one that waits, or lets a frame or two go early, is trusted.
TEST(FramePacer, ADisplayThatClaimsToWaitAndDoesNotIsFound) {
    struct Case {
        const char* what;
        std::vector<double> gapsMs;  // between frames shown
        bool found;
    };
    auto repeat = [](double gap, int times) { return std::vector<double>(times, gap); };
    std::vector<double> someEarly = repeat(10, 40);
    for (int i = 5; i < 40; i += 6) {
        someEarly[i] = 2;  // a queued buffer going early now and then
    }
    std::vector<double> waitsThenStops = repeat(10, 20);
    for (double g : repeat(1, 30)) {
        waitsThenStops.push_back(g);
    }
    const Case cases[] = {
        {"waits every time", repeat(10, 200), false},
        {"missed refreshes: twice the interval", repeat(20, 100), false},
        {"never waits", repeat(0.5, 40), true},
        {"not quite thirty in a row", repeat(5, 29), false},
        {"some early frames among waiting ones", someEarly, false},
        {"waits, then stops waiting", waitsThenStops, true},
    };
    for (const Case& c : cases) {
        FramePacer pacer(10ms);
        double t = 0;
        bool found = pacer.shownTooFast(at(t));
        for (double gap : c.gapsMs) {
            t += gap;
            found = pacer.shownTooFast(at(t)) || found;
        }
        EXPECT_EQ(found, c.found) << c.what;
    }
}

}  // namespace
