#include "src/visual/TweenCallbackHelper.h"

#include "engine/core/GameObject.h"

namespace NuvUtils::Visual {

void TweenCallbackHelper::dispatchWithObject(engine::GameObject* target) {
    TweenEventObject.invoke(target ? target : &gameObject());
}

void TweenCallbackHelper::dispatchWithString(const std::string& target) {
    TweenEventString.invoke(target);
}

void TweenCallbackHelper::dispatchWithCurrent() {
    TweenEventTarget.invoke(this);
}

}  // namespace NuvUtils::Visual
