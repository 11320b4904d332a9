/*
 * Links nested routines into a chain through their promises and keeps the runner's current handle
 * on the innermost one. A simple wait is stored in the runner, while awaiting a routine or
 * finishing one transfers control directly.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

// The runner must point at the parent before the child's frame is destroyed, or it would keep a
// dangling handle. An outermost routine returns to whoever resumed it.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        // Hand control back to the routine that waited on this one, in the same frame.
        if (p.runner) {
            p.runner->current = p.parent;
        }
        return p.parent;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    auto& child = handle_.promise();
    child.parent = parent;
    child.runner = parent.promise().runner;
    // Clearing the wait keeps an earlier one from applying to the child, which starts immediately.
    if (child.runner) {
        child.runner->current = handle_;
        child.runner->wait = {};
    }
    return handle_;
}

void Routine::await_resume() {
    // An uncaught error climbs one level per await, since each parent stores it in its own
    // promise.
    if (handle_ && handle_.promise().error) {
        std::rethrow_exception(handle_.promise().error);
    }
}

void detail::suspendWith(Routine::Handle h, RoutineWait wait) {
    RoutineRunner* runner = h.promise().runner;
    if (!runner) {
        return;
    }
    wait.frame = Time::frameCount();
    runner->current = h;
    runner->wait = std::move(wait);
}

RoutineWait NextFrame::wait() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    return w;
}
RoutineWait EndOfFrame::wait() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return w;
}
RoutineWait Seconds::wait() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::GameSeconds;
    // The deadline is fixed when the wait starts: Seconds{0.5f} awaited at 10.0 gives 10.5.
    w.until = static_cast<double>(Time::time()) + seconds;
    return w;
}
RoutineWait RealSeconds::wait() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = static_cast<double>(Time::realtimeSinceStartup()) + seconds;
    return w;
}
RoutineWait Until::wait() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = predicate;
    return w;
}
RoutineWait While::wait() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::While;
    w.predicate = predicate;
    return w;
}
RoutineWait WaitFor::wait() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Operation;
    w.operation = operation;
    return w;
}

// Being in AsyncOperation's namespace lets argument-dependent lookup find this from other
// namespaces.
WaitFor operator co_await(std::shared_ptr<AsyncOperation> operation) {
    return WaitFor(std::move(operation));
}

}  // namespace engine
