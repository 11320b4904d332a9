#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Object;

// The one place where the engine calls code written on top of it: lifecycle callbacks,
// routine steps and their waits, Invoke timers, tween callbacks, frame hooks, event
// listeners, UI handlers and contact callbacks all go through `call`. Whatever such code
// throws, derived from std::exception or not, is logged on the log console as an exception
// whose stack text names the callback and the object, and the caller goes on with its next
// call: no failure of one object stops the frame.
class ExceptionBoundary {
  public:
    // Runs `fn`; true when it returned, false when it threw (the throw is logged).
    template <typename Fn>
    static bool call(const Object* context, std::string_view callback, Fn&& fn) noexcept {
        try {
            std::forward<Fn>(fn)();
            return true;
        } catch (...) {
            report(std::current_exception(), context, callback);
            return false;
        }
    }

    // Logs a caught exception as thrown by `callback` of `context` (either may be empty).
    static void report(std::exception_ptr error, const Object* context,
                       std::string_view callback) noexcept;

    // The message logged for a thrown value: what() for standard exceptions, the text of a
    // thrown string, otherwise the thrown type's name.
    static std::string message(std::exception_ptr error);
    // Where a call went, as the log's stack text: "Update of Mover on Canvas/Panel".
    static std::string describe(const Object* context, std::string_view callback);
};

}  // namespace engine
