#pragma once

namespace engine {

// Game and real time as the frame loop sees them. In headless runs and tests the clock is
// manual: the engine advances it by a fixed step per frame.
class Time {
public:
    static float time();                 // game time at the start of this frame (scaled)
    static float deltaTime();            // game time since the previous frame (scaled)
    static float unscaledTime();         // time at the start of this frame, unscaled
    static float unscaledDeltaTime();    // unscaled delta of this frame
    static float realtimeSinceStartup(); // real time: the manual clock's time in manual mode
    static float fixedDeltaTime();       // length of a physics step (0.02 s by default)
    static void fixedDeltaTime(float value);
    static float fixedTime();            // game time of the current fixed step
    static int frameCount();             // frames started so far
    static float timeScale();
    static void timeScale(float value);

    // Clock control used by the engine and the harness.
    static bool manualClock();
    static void useManualClock(bool manual);
    // Starts a new frame with `unscaledDelta` seconds since the last one.
    static void beginFrame(float unscaledDelta);
    // Moves the fixed-step clock (engine use).
    static void setFixedTime(float t);
    // Seconds of wall-clock time since the process started.
    static double wallClock();
};

}  // namespace engine
