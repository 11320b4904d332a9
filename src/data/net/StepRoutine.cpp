/*
 * Owns a coroutine frame through a move-only handle and advances it on demand. The coroutine
 * starts suspended, so no code of it runs before the first MoveNext, and the last holder of the
 * handle destroys the frame.
 */
#include "src/data/net/StepRoutine.h"

#include <utility>

namespace NuvUtils::Data {

StepRoutine StepRoutine::FromSteps(std::function<bool()> step) {
    // The callable is a by-value parameter and so lives in the coroutine frame, valid between
    // steps.
    while (step()) {
        co_yield nullptr;
    }
}

StepRoutine::StepRoutine(StepRoutine&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

StepRoutine& StepRoutine::operator=(StepRoutine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

StepRoutine::~StepRoutine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool StepRoutine::MoveNext() {
    if (done()) {
        return false;
    }
    handle_.resume();
    if (handle_.done() && handle_.promise().error) {
        // Report the failure once; a later MoveNext finds the routine simply over.
        std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
    }
    return !handle_.done();
}

}  // namespace NuvUtils::Data
