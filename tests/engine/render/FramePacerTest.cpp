/*
 * Checks when a frame is to be shown and whether a display really waits for its refresh. No real
 * time passes: the tests turn plain milliseconds into clock points, hand them to a pacer in time
 * order and look at what it answers. A pacer remembers the frames it has seen, so the order of the
 * calls matters and separate cases each start with a new pacer.
 */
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
    // Each shown time is the later of the ready time and the last shown time plus 10 ms: 1012
    // gives max(1012, 1020) = 1020, and 1047 gives max(1047, 1040) = 1047. One pacer goes through
    // all the rows, so a changed or added row shifts what the rows after it must expect.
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
        // The first frame is shown at 0, so the second, ready at 1 ms, is shown exactly one
        // interval later and its time can be compared with the interval itself.
        pacer.showAt(at(0));
        EXPECT_NEAR(msOf(pacer.showAt(at(1))), c.intervalMs, 1e-3) << c.hz;
    }
}

TEST(FramePacer, AnIntervalOfNothingStillMovesForward) {
    FramePacer pacer(Clock::duration::zero());
    Clock::time_point first = pacer.showAt(at(5));
    EXPECT_GT(pacer.showAt(at(5)), first) << "two frames are never shown at the same moment";
}

// A display said to wait for its refresh that shows frames faster than it, a whole run of
// them, does not wait; one that waits, or lets a frame or two go early, is trusted.
TEST(FramePacer, ADisplayThatClaimsToWaitAndDoesNotIsFound) {
    struct Case {
        const char* what;
        std::vector<double> gapsMs;  // between frames shown, at a refresh of 10 ms
        bool found;
    };
    auto repeat = [](double gap, int times) { return std::vector<double>(times, gap); };
    auto join = [](std::vector<double> a, const std::vector<double>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<double> queued = repeat(10, 90);
    for (int i = 0; i < 90; i += 30) {
        // Three buffers go early, the next frame waits for them.
        queued[i] = queued[i + 1] = queued[i + 2] = 1;
        // Three gaps of 1 ms and one of 37 ms make 40 ms, the same as four gaps of 10 ms, so the
        // run keeps the pace of the refresh on average.
        queued[i + 3] = 37;
    }
    const Case cases[] = {
        {"waits every time", repeat(10, 200), false},
        {"waits, woken late now and then", join(repeat(10, 20), join({14, 6, 13}, repeat(10, 60))),
         false},
        {"missed refreshes: twice the interval", repeat(20, 100), false},
        {"a queue of buffers lets a few go early", queued, false},
        {"never waits", repeat(0.5, 40), true},
        {"paced by a sleep of three quarters of the interval", repeat(8, 40), true},
        {"too few frames yet to tell", repeat(5, 25), false},
        {"waits, then stops waiting", join(repeat(10, 50), repeat(1, 70)), true},
    };
    for (const Case& c : cases) {
        FramePacer pacer(10ms);
        double t = 0;
        bool found = pacer.shownTooFast(at(t));
        for (double gap : c.gapsMs) {
            t += gap;
            // The call stands on the left of the || so that the pacer sees each frame even after
            // found has become true; the other way round it would be skipped. One true answer
            // anywhere in the run is enough.
            found = pacer.shownTooFast(at(t)) || found;
        }
        EXPECT_EQ(found, c.found) << c.what;
    }
}

}  // namespace
