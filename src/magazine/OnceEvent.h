#pragma once

#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace NuvUtils::Interface {

// An event raised once in its owner's life. A listener added after it was raised is called at
// once, so late subscribers do not wait for ever.
class OnceEvent {
  public:
    void add(std::function<void()> listener) {
        if (raised_) {
            listener();
            return;
        }
        listeners_.add(std::move(listener));
    }
    void add(const engine::Object* owner, std::function<void()> listener) {
        if (raised_) {
            listener();
            return;
        }
        listeners_.add(owner, std::move(listener));
    }
    // Calls the listeners added so far; later calls do nothing.
    void raise() {
        if (raised_) {
            return;
        }
        raised_ = true;
        listeners_.invoke();
        listeners_.clear();
    }
    bool raised() const { return raised_; }

  private:
    engine::Event<> listeners_;
    bool raised_ = false;
};

}  // namespace NuvUtils::Interface
