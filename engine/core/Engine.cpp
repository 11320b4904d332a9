/*
 * Runs the frame: tick advances time, then drives fixed steps, Start and Update, routines, timers,
 * LateUpdate, drawing and the end-of-frame work in a fixed order. Components take part through the
 * live list, which they enter by goLive and leave by goDormant. Callbacks may change any of these
 * lists while they are being walked, so passes go by index up to the size at their start, removals
 * only mark entries, and sweeps drop them later. Stopping everything of one component just raises
 * a generation number that its routines and timers are compared with.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/ExceptionBoundary.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/PlatformServices.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Float clocks drift by a few ulps over many frames: a wait for 1 s must still end in the
// frame whose time reads 1 s.
constexpr double kTimeSlack = 1e-4;

// Calls one lifecycle function of a component through the exception boundary.
template <typename Fn>
void callback(Component* c, std::string_view name, Fn&& fn) {
    ExceptionBoundary::call(c, name, std::forward<Fn>(fn));
}
}  // namespace

RoutineRunner::~RoutineRunner() {
    // The runner took the handle over from the Routine in startRoutine, so it has to destroy the
    // coroutine frame.
    if (top) {
        top.destroy();
    }
}

Engine& Engine::get() {
    return StaticSlot<Engine>::get();
}

Engine::Engine() = default;

Engine::~Engine() {
    // Objects left at a reset go without callbacks; shutdown() is the orderly way.
    routines_.clear();
}

void Engine::tick(float deltaSeconds) {
    // 1. time and input
    Time::beginFrame(deltaSeconds);
    if (inputStep) {
        inputStep();
    }
    FrameHooks::run(FramePhase::BeginFrame);
    PlatformServices::deliverPending();
    // 2. fixed steps
    runFixedSteps();
    // 3. Start, Update
    runStartAndUpdate();
    // 4. routines and timers
    runRoutines(false);
    runTimers();
    FrameHooks::run(FramePhase::AfterUpdate);
    // 5. tweens
    FrameHooks::run(FramePhase::Tweens);
    // 6. LateUpdate
    runLateUpdate();
    // 7. drawing
    FrameHooks::run(FramePhase::Draw);
    // 8. end of frame
    runRoutines(true);
    // Objects destroyed without delay during the frame go here, after its updates and drawing and
    // before a pending scene switch.
    runDestroys(true);
    SceneManager::processPendingSwitch();
    FrameHooks::run(FramePhase::EndOfFrame);
    // Moving slots is left until the frame's passes over the live list are over, as they walk it
    // by index.
    compactLive();
}

void Engine::runFixedSteps() {
    float step = Time::fixedDeltaTime();
    fixedAccumulator_ += Time::deltaTime();
    // Never spiral: at most a handful of steps a frame.
    int steps = 0;
    // With a step of 0.02 and a frame of 0.05 this runs two steps and keeps 0.01 for the next
    // frame.
    while (fixedAccumulator_ + kTimeSlack >= step && steps < 8) {
        fixedAccumulator_ -= step;
        ++steps;
        Time::setFixedTime(Time::fixedTime() + step);
        size_t n = live_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = live_[i];
            // A component that has not had its Start yet gets no FixedUpdate, so its first one
            // comes in a later frame.
            if (c && c->live_ && c->started_) {
                callback(c, "FixedUpdate", [c] { c->FixedUpdate(); });
            }
        }
        FrameHooks::run(FramePhase::PhysicsStep);
    }
    if (steps == 8) {
        // Drops the backlog. A frame of 1 s with a step of 0.02 simulates 0.16 s, and the rest is
        // lost instead of slowing the following frames.
        fixedAccumulator_ = 0;
    }
}

void Engine::runStartAndUpdate() {
    // Components that go live during these passes land beyond `n` and get their Start next frame.
    // Separate loops ensure that the Starts of this frame come before its Updates.
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->live_ && !c->started_) {
            // Set before the call, so a Start that throws is not called again next frame.
            c->started_ = true;
            callback(c, "Start", [c] { c->Start(); });
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->live_ && c->started_) {
            callback(c, "Update", [c] { c->Update(); });
        }
    }
}

void Engine::runLateUpdate() {
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->live_ && c->started_) {
            callback(c, "LateUpdate", [c] { c->LateUpdate(); });
        }
    }
}

bool Engine::halted(const RoutineRunner& r) {
    const Component* owner = r.owner.get();
    // A runner begun at generation 2 is halted once stopRoutinesOf has raised its owner's number
    // to 3.
    return r.stopped || !owner || owner->routineGeneration_ != r.generation;
}

bool Engine::lapsed(const Timer& t) {
    const Component* owner = t.owner.get();
    return t.cancelled || !owner || owner->timerGeneration_ != t.generation;
}

bool Engine::waitOver(RoutineRunner& r, bool endOfFrame) {
    using K = RoutineWait::Kind;
    const RoutineWait& wait = r.wait;
    if (endOfFrame) {
        return wait.kind == K::EndOfFrame;
    }
    if (wait.kind == K::EndOfFrame || wait.frame >= Time::frameCount()) {
        return false;  // waits never end in the frame they began
    }
    // A condition is product code: one that throws ends its routine like a throwing step.
    auto holds = [&r](const char* name) {
        bool result = false;
        if (!ExceptionBoundary::call(r.owner.get(), name,
                                     [&] { result = r.wait.predicate && r.wait.predicate(); })) {
            // Needed because a failed condition leaves `result` false, which alone would look like
            // a wait that goes on, or for While like one that ended.
            r.stopped = true;
        }
        return result;
    };
    switch (wait.kind) {
        case K::None:
        case K::NextFrame:
            return true;
        case K::GameSeconds:
            return static_cast<double>(Time::time()) + kTimeSlack >= wait.until;
        case K::RealSeconds:
            return static_cast<double>(Time::realtimeSinceStartup()) + kTimeSlack >= wait.until;
        case K::Until:
            return holds("routine's Until condition");
        case K::While:
            // A While without a condition ends at once. The `stopped` check keeps a condition that
            // threw from counting as a finished wait.
            return !wait.predicate || (!holds("routine's While condition") && !r.stopped);
        case K::Operation:
            return !wait.operation || wait.operation->isDone();
        case K::EndOfFrame:
            return false;
    }
    return false;
}

void Engine::runRoutines(bool endOfFrame) {
    // Routines started during this pass already ran their first step and are not visited until the
    // next pass.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRunner& r = *routines_[i];
        if (r.running || halted(r)) {
            continue;
        }
        // In the end-of-frame pass waitOver looks only at the kind of wait, so a wait meant for a
        // later frame has to be held back here.
        if (endOfFrame && r.wait.kind == RoutineWait::Kind::EndOfFrame &&
            r.wait.frame > Time::frameCount()) {
            continue;
        }
        // Checked again because the condition run by waitOver may have stopped the routine or
        // destroyed its owner.
        if (waitOver(r, endOfFrame) && !halted(r)) {
            if (!resume(r)) {
                r.stopped = true;
            }
        }
    }
    // A runner in the middle of a step is kept even when halted, since freeing it would destroy a
    // coroutine that is still executing.
    std::erase_if(routines_, [](const auto& r) { return !r->running && halted(*r); });
}

bool Engine::resume(RoutineRunner& r) {
    // Steps can nest: a routine may start another, whose first step runs inside this one. The
    // outer runner is restored afterwards.
    RoutineRunner* previous = runningRoutine_;
    runningRoutine_ = &r;
    r.running = true;
    // Clears the finished wait, so its condition cannot carry over, and stamps the current frame,
    // which waitOver uses to hold the next wait over.
    r.wait = {};
    r.wait.frame = Time::frameCount();
    Routine::Handle h = r.current;
    h.resume();
    r.running = false;
    runningRoutine_ = previous;
    if (r.top.done()) {
        if (r.top.promise().error) {
            ExceptionBoundary::report(r.top.promise().error, r.owner.get(), "routine");
        }
        return false;
    }
    if (r.current.done()) {
        return false;
    }
    // False also when the step stopped its own routine or its owner went away. The callers then
    // mark the runner, and the sweep in runRoutines frees it.
    return !halted(r);
}

Coroutine Engine::startRoutine(Component& owner, Routine routine) {
    GameObject* go = owner.hasGameObject() ? &owner.gameObject() : nullptr;
    if (!go || go->destroying_ || !go->isLive() || !go->activeInHierarchy()) {
        // Deactivation stops routines, so one started now would never be stopped by it.
        Debug::LogError("Routine not started: the object " + (go ? go->path() : owner.name()) +
                        " is inactive");
        return {};
    }
    auto runner = std::make_unique<RoutineRunner>();
    runner->id = nextRoutineId_++;
    runner->owner = Ref<Component>(&owner);
    runner->generation = owner.routineGeneration_;
    runner->top = routine.release();
    if (!runner->top) {
        return {};
    }
    runner->top.promise().runner = runner.get();
    runner->current = runner->top;
    RoutineRunner& r = *runner;
    // The list must own the runner before its first step, which may start more routines. Growing
    // the list moves only the pointers, so `r` stays valid.
    routines_.push_back(std::move(runner));
    int id = r.id;
    // The first step runs now, up to the routine's first wait.
    if (!resume(r)) {
        r.stopped = true;
    }
    return Coroutine{id};
}

void Engine::stopRoutine(int id) {
    for (auto& r : routines_) {
        if (r->id == id) {
            // Only marks the runner, so a routine may stop itself from within its own step.
            r->stopped = true;
        }
    }
}

void Engine::stopRoutinesOf(const Component& owner) {
    // Routines started after this carry the new number and are not affected.
    ++owner.routineGeneration_;
}

void Engine::addTimer(Component& owner, std::function<void()> fn, float delay, float rate,
                      const std::string& name) {
    // Due times are absolute game time; a negative delay counts as zero.
    timers_.push_back({Ref<Component>(&owner), std::move(fn),
                       static_cast<double>(Time::time()) + std::max(0.0f, delay), rate, name,
                       owner.timerGeneration_});
}

void Engine::cancelTimers(const Component& owner, const std::string* name) {
    if (!name) {
        ++owner.timerGeneration_;
        return;
    }
    for (auto& t : timers_) {
        if (t.owner.get() == &owner && t.name == *name) {
            t.cancelled = true;
        }
    }
}

bool Engine::hasTimers(const Component& owner, const std::string* name) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        // Cancelled timers stay in the list until runTimers sweeps it, so they have to be left out
        // here.
        return !lapsed(t) && t.owner.get() == &owner && (!name || t.name == *name);
    });
}

void Engine::runTimers() {
    double now = Time::time();
    size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        if (lapsed(timers_[i])) {
            timers_[i].cancelled = true;
            continue;
        }
        if (now + kTimeSlack < timers_[i].due) {
            continue;
        }
        // Copied because the call may add timers, and a growing list would move the function while
        // it runs.
        auto fn = timers_[i].fn;
        if (timers_[i].rate < 0) {
            // Marked before the call, so IsInvoking no longer counts this timer while its function
            // runs.
            timers_[i].cancelled = true;
        } else {
            // Counts from the old due time, so late frames do not shift the rhythm: due at 1.0
            // with rate 0.5 and run at 1.03, it is next due at 1.5. A timer that fell behind
            // catches up by one call a frame.
            timers_[i].due += std::max(timers_[i].rate, 1e-4f);
        }
        std::string what = timers_[i].name.empty() ? "Invoke" : "Invoke '" + timers_[i].name + "'";
        ExceptionBoundary::call(timers_[i].owner.get(), what, fn);
    }
    std::erase_if(timers_, [](const Timer& t) { return lapsed(t); });
}

void Engine::scheduleDestroy(Object& target, float delay) {
    destroys_.push_back({Ref<Object>(&target), static_cast<double>(Time::time()) + delay});
}

void Engine::runDestroys(bool onlyDue) {
    double now = Time::time();
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) {
        if (!onlyDue || now + kTimeSlack >= d.due) {
            due.push_back(std::move(d));
        } else {
            later.push_back(std::move(d));
        }
    }
    // Stored before anything is destroyed, so that destroys scheduled by the callbacks join the
    // list and wait for a later run.
    destroys_ = std::move(later);
    for (auto& d : due) {
        Object* target = d.target.get();
        // Already gone, for example because it was scheduled twice.
        if (!target) {
            continue;
        }
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            DestroyImmediate(go);
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            DestroyImmediate(c);
        }
    }
}

void Engine::goLive(Component& c) {
    // Going live twice is harmless. An object's own transform is kept out of the list, so it gets
    // no frame callbacks.
    if (c.liveSlot_ >= 0 || &c == static_cast<Component*>(&c.gameObject().transform())) {
        return;
    }
    c.liveSlot_ = static_cast<int>(live_.size());
    live_.push_back(&c);
}

void Engine::goDormant(Component& c) {
    if (c.liveSlot_ < 0) {
        return;
    }
    // Leaves a hole instead of erasing, which would shift entries under a running pass and make
    // the other slots wrong.
    live_[static_cast<size_t>(c.liveSlot_)] = nullptr;
    c.liveSlot_ = -1;
    ++liveHoles_;
}

void Engine::compactLive() {
    if (liveHoles_ == 0) {
        return;
    }
    // Keeps the order: from A, hole, C it makes A, C and moves C from slot 2 to slot 1.
    size_t out = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        if (live_[i]) {
            live_[i]->liveSlot_ = static_cast<int>(out);
            live_[out++] = live_[i];
        }
    }
    live_.resize(out);
    liveHoles_ = 0;
}

size_t Engine::liveComponentCount() const {
    return live_.size() - liveHoles_;
}

void Engine::shutdown() {
    // Scenes go first; routines, timers and destroys still listed afterwards are dropped without
    // running.
    SceneManager::unloadAll();
    routines_.clear();
    timers_.clear();
    destroys_.clear();
    compactLive();
}

}  // namespace engine
