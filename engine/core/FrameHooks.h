#pragma once

#include <functional>

namespace engine {

// Points of the frame at which engine modules (web requests, video, audio) do their
// per-frame housekeeping without the core knowing them.
enum class FramePhase {
    BeginFrame,   // after time advanced and input was taken, before fixed steps
    PhysicsStep,  // once per fixed step, after FixedUpdate (physics step and contacts)
    AfterUpdate,  // after routines and timers
    Tweens,       // tweens advance and complete
    Draw,         // after LateUpdate: drawing
    EndOfFrame,   // after end-of-frame routines, deferred destroys and scene switches
};

// Module hooks run in registration order at their phase of every tick.
class FrameHooks {
public:
    // Adds a hook and returns its token.
    static int add(FramePhase phase, std::function<void()> hook);
    // Removes a hook by token; unknown tokens are ignored.
    static void remove(int token);
    // Runs the hooks of one phase (called by the engine).
    static void run(FramePhase phase);
};

}  // namespace engine
