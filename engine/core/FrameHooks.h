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

// Where a hook runs among the hooks of its phase: lower values first, hooks of one value in
// the order they were added. Each engine module has its own place here, so the order within a
// frame is decided in one list and not by which module happened to be used first.
enum class HookOrder : int {
    Physics = 100,  // colliders follow the transforms moved since the last step
    Network = 200,  // finished web requests report
    Audio = 300,    // the sound device's clock
    Video = 400,    // decoded frames reach their textures
    Pointer = 500,  // collider pointer notifications (after colliders are in place)
    Ui = 600,       // the pointer reaches widgets; canvases are laid out
    Tweens = 700,
    Render = 800,
    Product = 1000,  // hooks of the system, after the engine's own
};

// Module hooks run at their phase of every tick, in HookOrder.
class FrameHooks {
  public:
    // Adds a hook and returns its token.
    static int add(FramePhase phase, HookOrder order, std::function<void()> hook);
    // Adds a hook at HookOrder::Product.
    static int add(FramePhase phase, std::function<void()> hook);
    // Removes a hook by token; unknown tokens are ignored.
    static void remove(int token);
    // Runs the hooks of one phase (called by the engine). A hook that throws is logged and
    // the next one runs.
    static void run(FramePhase phase);
};

}  // namespace engine
