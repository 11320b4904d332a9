/*
 * Holds the frame clock. beginFrame advances the frame count and both the scaled and unscaled
 * times, and the getters return those stored values until the next frame. Fixed time is separate
 * and moves only through setFixedTime.
 */
#include "engine/core/Time.h"

#include <atomic>
#include <chrono>

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Clock {
    float time = 0, delta = 0, unscaledDelta = 0, fixedDelta = 0.02f, fixedTime = 0;
    // Read by log lines written on other threads (their time and frame).
    std::atomic<float> unscaled{0};
    std::atomic<int> frames{0};
    float scale = 1;
    bool manual = true;
    // Taken when the Clock is created, so real time counts from there and starts over after a
    // reset.
    double realStart = Time::wallClock();
};
Clock& clock() { return StaticSlot<Clock>::get(); }
}  // namespace

float Time::time() { return clock().time; }
float Time::deltaTime() { return clock().delta; }
float Time::unscaledTime() { return clock().unscaled; }
float Time::unscaledDeltaTime() { return clock().unscaledDelta; }
float Time::realtimeSinceStartup() {
    auto& c = clock();
    // The two modes read different clocks, so switching between them can make the value jump.
    return c.manual ? c.unscaled.load() : static_cast<float>(wallClock() - c.realStart);
}
float Time::fixedDeltaTime() { return clock().fixedDelta; }
void Time::fixedDeltaTime(float value) { clock().fixedDelta = value > 0 ? value : 0.02f; }
float Time::fixedTime() { return clock().fixedTime; }
int Time::frameCount() { return clock().frames; }
float Time::timeScale() { return clock().scale; }
void Time::timeScale(float value) { clock().scale = value < 0 ? 0 : value; }
bool Time::manualClock() { return clock().manual; }
void Time::useManualClock(bool manual) { clock().manual = manual; }

void Time::beginFrame(float unscaledDelta) {
    auto& c = clock();
    c.frames++;
    c.unscaledDelta = unscaledDelta;
    c.unscaled = c.unscaled + unscaledDelta;
    // At scale 0.5 a 0.02 s frame adds 0.01 to time and 0.02 to unscaled. A scale changed during a
    // frame counts from the next beginFrame.
    c.delta = unscaledDelta * c.scale;
    c.time += c.delta;
}

void Time::setFixedTime(float t) { clock().fixedTime = t; }

double Time::wallClock() {
    // Set by the first call and kept outside Clock, so a reset does not move it.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
