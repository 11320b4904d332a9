#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

// One running routine: its coroutine chain, owner and current wait.
class RoutineRunner {
  public:
    int id = 0;
    Ref<Component> owner;
    Routine::Handle top;      // outermost coroutine (owned)
    Routine::Handle current;  // innermost coroutine, the one that waits
    RoutineWait wait;
    unsigned generation = 0;  // the owner's routine generation when it started
    bool stopped = false;
    bool running = false;
    ~RoutineRunner();
};

// The frame loop and the bookkeeping behind components: which are alive, their routines,
// timers and deferred destroys. One `tick` is one frame, in this order:
//  1. time advances, input is taken (BeginFrame hooks);
//  2. due fixed steps: FixedUpdate, physics (PhysicsStep hooks);
//  3. Start of components not yet started, then Update;
//  4. routines waiting for the next frame, seconds, conditions or operations; Invoke timers
//     (AfterUpdate hooks);
//  5. tweens (Tweens hooks);
//  6. LateUpdate;
//  7. drawing (Draw hooks);
//  8. routines waiting for the end of the frame, deferred destroys, a pending scene switch
//     (EndOfFrame hooks).
class Engine {
  public:
    static Engine& get();
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;

    // Runs one frame that lasts `deltaSeconds` (unscaled).
    void tick(float deltaSeconds);
    // Raised at step 1 of each tick, before anything else runs (input sources hook here).
    std::function<void()> inputStep;

    // Destroys every scene with its callbacks (end of a run or a test).
    void shutdown();

    // --- component bookkeeping (used by GameObject and Component) ---
    void goLive(Component& c);
    void goDormant(Component& c);
    Coroutine startRoutine(Component& owner, Routine routine);
    void stopRoutine(int id);
    void stopRoutinesOf(const Component& owner);
    void addTimer(Component& owner, std::function<void()> fn, float delay, float rate,
                  const std::string& name);
    void cancelTimers(const Component& owner, const std::string* name);
    bool hasTimers(const Component& owner, const std::string* name) const;
    void scheduleDestroy(Object& target, float delay);
    // Runs a routine step until it waits again; returns false when it has ended.
    bool resume(RoutineRunner& runner);
    RoutineRunner* runningRoutine() const { return runningRoutine_; }

    size_t liveComponentCount() const;

  private:
    struct Timer {
        Ref<Component> owner;
        std::function<void()> fn;
        double due;
        float rate;  // < 0: once
        std::string name;
        unsigned generation;  // the owner's timer generation when it was added
        bool cancelled = false;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    void runFixedSteps();
    void runStartAndUpdate();
    void runRoutines(bool endOfFrame);
    void runTimers();
    void runLateUpdate();
    void runDestroys(bool onlyDue);
    void compactLive();
    bool waitOver(RoutineRunner& runner, bool endOfFrame);
    static bool halted(const RoutineRunner& runner);
    static bool lapsed(const Timer& timer);

    std::vector<Component*> live_;
    size_t liveHoles_ = 0;
    std::vector<std::unique_ptr<RoutineRunner>> routines_;
    std::vector<Timer> timers_;
    std::vector<PendingDestroy> destroys_;
    int nextRoutineId_ = 1;
    double fixedAccumulator_ = 0;
    RoutineRunner* runningRoutine_ = nullptr;
};

}  // namespace engine
