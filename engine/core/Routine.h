#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;
class RoutineRunner;

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, While, Operation };
    Kind kind = Kind::None;
    double until = 0;                      // GameSeconds / RealSeconds: resume time
    std::function<bool()> predicate;       // Until / While
    std::shared_ptr<AsyncOperation> operation;
    int frame = 0;                         // frame in which the routine suspended
};

// A routine: a member function written as a C++20 coroutine that waits between its steps.
//   Routine Blink() { while (true) { co_await Seconds{0.3f}; toggle(); } }
// Start it with Component::StartCoroutine; it stops with its component.
class Routine {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> parent;
        RoutineRunner* runner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Waiting on another routine runs it at once and resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume();

    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_;
};

namespace detail {
// Shared body of the simple awaitables: record the wait on the routine's runner.
void suspendWith(Routine::Handle h, RoutineWait wait);
template <typename Derived>
struct WaitAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { suspendWith(h, static_cast<Derived*>(this)->wait()); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's routine step.
struct NextFrame : detail::WaitAwaitable<NextFrame> {
    RoutineWait wait() const;
};
// Resumes at the end of this frame (after drawing).
struct EndOfFrame : detail::WaitAwaitable<EndOfFrame> {
    RoutineWait wait() const;
};
// Resumes in the first frame at or after `seconds` of game time.
struct Seconds : detail::WaitAwaitable<Seconds> {
    float seconds = 0;
    explicit Seconds(float s) : seconds(s) {}
    RoutineWait wait() const;
};
// Resumes after `seconds` of unscaled (real) time.
struct RealSeconds : detail::WaitAwaitable<RealSeconds> {
    float seconds = 0;
    explicit RealSeconds(float s) : seconds(s) {}
    RoutineWait wait() const;
};
// Resumes in the first frame in which the predicate holds.
struct Until : detail::WaitAwaitable<Until> {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    RoutineWait wait() const;
};
// Resumes in the first frame in which the predicate no longer holds.
struct While : detail::WaitAwaitable<While> {
    std::function<bool()> predicate;
    explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
    RoutineWait wait() const;
};
// Resumes once the operation is done.
struct WaitFor : detail::WaitAwaitable<WaitFor> {
    std::shared_ptr<AsyncOperation> operation;
    explicit WaitFor(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    RoutineWait wait() const;
};

// Awaiting an operation directly: `co_await op;`
WaitFor operator co_await(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine
