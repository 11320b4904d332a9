/*
 * Queues input events, advances harness frames and checks what Input reports in each of them.
 * Touch sequences are written out as one string per frame, so phases, positions and their timing
 * are compared together. Deltas, typed text and wheel movement gather between two steps and last
 * for a single frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

using K = InputEvent::Kind;

std::string phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler can
    // warn when a phase is missing from the switch.
    return "?";
}

// Every touch of the current frame as "id:phase@x".
std::string touches() {
    std::string out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        // Touches are separated by one space, and x is cut to a whole number to keep the expected
        // strings short.
        out += (out.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + phaseName(t.phase) +
               "@" + std::to_string(static_cast<int>(t.position.x));
    }
    return out;
}

InputEvent finger(K kind, int id, float x) {
    return {kind, {x, 0}, id};
}

TEST(Touches, EveryTouchShowsItsBeginningAndItsEnd) {
    struct Case {
        const char* name;
        std::vector<std::vector<InputEvent>> frames;
        std::vector<std::string> seen;  // the touches of each frame
    };
    // A touch shows one phase per frame, so a down at 10 and an up at 12 in the same frame are
    // spread over two: Began, already at 12, then Ended. If the finger taps again meanwhile, its
    // old and new touch share a frame, as in "0:Ended@10 0:Began@40".
    const Case cases[] = {
        {"down, move, hold, up",
         {{finger(K::TouchDown, 0, 10)},
          {finger(K::TouchMove, 0, 20)},
          {},
          {finger(K::TouchUp, 0, 30)},
          {}},
         {"0:Began@10", "0:Moved@20", "0:Stationary@20", "0:Ended@30", ""}},
        {"down and up within one frame",
         {{finger(K::TouchDown, 0, 10), finger(K::TouchUp, 0, 12)}, {}, {}},
         {"0:Began@12", "0:Ended@12", ""}},
        {"down, moved and up within one frame",
         {{finger(K::TouchDown, 0, 10), finger(K::TouchMove, 0, 15), finger(K::TouchUp, 0, 18)},
          {}},
         {"0:Began@18", "0:Ended@18"}},
        {"a second quick tap of the same finger",
         {{finger(K::TouchDown, 0, 10), finger(K::TouchUp, 0, 10)},
          {finger(K::TouchDown, 0, 40), finger(K::TouchUp, 0, 40)},
          {},
          {}},
         {"0:Began@10", "0:Ended@10 0:Began@40", "0:Ended@40", ""}},
        {"two fingers, one lifted at once",
         {{finger(K::TouchDown, 0, 10), finger(K::TouchDown, 1, 50), finger(K::TouchUp, 1, 50)},
          {finger(K::TouchMove, 0, 11)},
          {}},
         {"0:Began@10 1:Began@50", "0:Moved@11 1:Ended@50", "0:Stationary@11"}},
        {"movement of a finger not on the screen", {{finger(K::TouchMove, 3, 10)}, {}}, {"", ""}},
    };
    for (const auto& c : cases) {
        // Each case gets its own harness, since some end with a finger still down that would show
        // up in the next.
        engine::testing::Harness h;
        std::vector<std::string> seen;
        for (const auto& frame : c.frames) {
            for (const auto& e : frame) {
                Input::queue(e);
            }
            h.step();
            seen.push_back(touches());
        }
        EXPECT_EQ(seen, c.seen) << c.name;
    }
}

TEST(Touches, MovesWithinOneFrameAddUpToItsDelta) {
    engine::testing::Harness h;
    Input::queue(finger(K::TouchDown, 0, 10));
    h.step();
    Input::queue(finger(K::TouchMove, 0, 14));
    Input::queue(finger(K::TouchMove, 0, 19));
    h.step();
    // The delta is measured from the previous frame's position, 19 - 10 = 9, not from the last
    // move alone, which would give 5. A frame without movement brings it back to zero.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(9, 0));
    h.step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST(TypedTextAndWheel, LastOneFrameAndGatherWhatCameBetweenFrames) {
    engine::testing::Harness h;
    InputEvent text(K::Text);
    text.text = "ș";
    Input::queue(text);
    text.text = "-1!";
    Input::queue(text);
    InputEvent wheel(K::Scroll);
    wheel.scroll = {0, 1};
    Input::queue(wheel);
    wheel.scroll = {-1, 2};
    Input::queue(wheel);
    h.step();
    // Text is joined in the order it was queued, and wheel movements add up: (0,1) + (-1,2) =
    // (-1,3).
    EXPECT_EQ(Input::inputString(), "ș-1!");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(-1, 3));
    h.step();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST(TypedTextAndWheel, HarnessTypesAndScrollsInOneFrame) {
    engine::testing::Harness h;
    h.typeText("Ăî");
    EXPECT_EQ(Input::inputString(), "Ăî");
    // Scrolling takes a frame of its own, so the text typed in the frame before is gone.
    h.scroll({0, -2});
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -2));
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
