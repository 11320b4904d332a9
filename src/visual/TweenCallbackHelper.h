#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace NuvUtils::Visual {

// The events of TweenCallbackHelper: one argument each.
template <typename T>
using TweenCallbackDelegate = engine::Event<T>;

// Relay through which animations and tweens of the scene content call back into the system:
// their calls become events that components subscribe to.
class TweenCallbackHelper : public engine::Component {
  public:
    TweenCallbackHelper() = default;
    TweenCallbackHelper(const TweenCallbackHelper&) = default;

    // Raised with a scene object.
    TweenCallbackDelegate<engine::GameObject*> TweenEventObject;
    // Raised with a text.
    TweenCallbackDelegate<const std::string&> TweenEventString;
    // Raised with this relay.
    TweenCallbackDelegate<TweenCallbackHelper*> TweenEventTarget;

    // Raises TweenEventObject with `target`, or with the relay's own object when there is none.
    void dispatchWithObject(engine::GameObject* target = nullptr);
    // Raises TweenEventString with `target`.
    void dispatchWithString(const std::string& target);
    // Raises TweenEventTarget with this relay.
    void dispatchWithCurrent();
};

}  // namespace NuvUtils::Visual
