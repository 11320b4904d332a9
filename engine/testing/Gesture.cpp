/*
 * Turns pointer, key, text and wheel actions into lists of frames of input events, without queuing
 * any itself. Clicks and drags are joined from press and release, so the button goes down in the
 * first frame and up in a later one. Nothing is kept between calls.
 */
#include "engine/testing/Gesture.h"

#include <algorithm>
#include <cmath>

namespace engine::testing {
namespace {
InputEvent pointer(InputEvent::Kind kind, Vector2 at) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    return e;
}
}  // namespace

Gesture::Frames Gesture::move(Vector2 to) {
    return {{pointer(InputEvent::Kind::MouseMove, to)}};
}

Gesture::Frames Gesture::press(Vector2 at) {
    // The move precedes the button event so that the pointer is already at the point when the
    // press is read.
    return {{pointer(InputEvent::Kind::MouseMove, at), pointer(InputEvent::Kind::MouseDown, at)}};
}

Gesture::Frames Gesture::release(Vector2 at) {
    return {{pointer(InputEvent::Kind::MouseUp, at)}};
}

Gesture::Frames Gesture::click(Vector2 at) {
    Frames frames = press(at);
    frames.push_back(release(at).front());
    return frames;
}

Gesture::Frames Gesture::drag(Vector2 from, Vector2 to, int moveFrames) {
    Frames frames = press(from);
    // One move at least. From x 0 to 10 with 2 moves, the pointer passes 5 and 10, making four
    // frames with press and release.
    int steps = std::max(1, moveFrames);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        frames.push_back({pointer(InputEvent::Kind::MouseMove, from + (to - from) * t)});
    }
    frames.push_back(release(to).front());
    return frames;
}

Gesture::Frames Gesture::key(KeyCode key) {
    InputEvent down;
    down.kind = InputEvent::Kind::KeyDown;
    down.key = key;
    InputEvent up = down;
    up.kind = InputEvent::Kind::KeyUp;
    return {{down}, {up}};
}

Gesture::Frames Gesture::type(const std::string& text) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = text;
    return {{e}};
}

Gesture::Frames Gesture::scroll(Vector2 steps) {
    InputEvent e;
    e.kind = InputEvent::Kind::Scroll;
    e.scroll = steps;
    return {{e}};
}

// Rounds up less a small slack, so 30.00005 gives 30 frames and 30.5 gives 31. The negated
// comparisons also send NaN to 1.
int Gesture::framesFor(float seconds, float frameSeconds) {
    if (!(seconds > 0) || !(frameSeconds > 0)) {
        return 1;
    }
    // Long gestures are capped at an hour of frames; scripts refuse longer ones earlier.
    double frames = std::ceil(seconds / frameSeconds - 1e-4);
    return static_cast<int>(std::clamp(frames, 1.0, 216000.0));
}

}  // namespace engine::testing
