#pragma once

#include <coroutine>
#include <exception>
#include <functional>

namespace NuvUtils::Data {

// A routine that its runner advances one step at a time: each step runs up to the next
// `co_yield` (whatever value it offers is ignored) or to the end. Plain objects that are not
// components write their per-frame work this way and hand it to StandaloneRoutineHelper:
//   StepRoutine Poll() { while (!done()) co_yield nullptr; report(); }
class StepRoutine {
  public:
    struct promise_type {
        std::exception_ptr error;

        StepRoutine get_return_object() {
            return StepRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        template <typename T>
        std::suspend_always yield_value(T&&) noexcept {
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    // A routine that calls `step` once per step until it returns false.
    static StepRoutine FromSteps(std::function<bool()> step);

    StepRoutine() = default;
    explicit StepRoutine(Handle handle) : handle_(handle) {}
    StepRoutine(StepRoutine&& other) noexcept;
    StepRoutine& operator=(StepRoutine&& other) noexcept;
    StepRoutine(const StepRoutine&) = delete;
    StepRoutine& operator=(const StepRoutine&) = delete;
    ~StepRoutine();

    // Runs the next step. True when the routine goes on afterwards; an error raised inside the
    // step is rethrown here unchanged (the routine is then over).
    bool MoveNext();
    // True once the routine has ended (or when it holds nothing).
    bool done() const { return !handle_ || handle_.done(); }

  private:
    Handle handle_;
};

}  // namespace NuvUtils::Data
