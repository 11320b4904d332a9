/*
 * Forwards a component's routine and timer calls to the engine, which keeps the lists, and passes
 * changes of the enabled flag to Lifecycle. The component itself is the key by which the engine
 * finds its routines and timers.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"

namespace engine {

Component::Component() = default;

// Only the enabled flag is taken over. Owner, live slot and lifecycle flags start at their
// defaults, so a copy is unattached and not yet live.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    // Without this the engine's live list would keep a dangling pointer.
    if (liveSlot_ >= 0) {
        Engine::get().goDormant(*this);
    }
}

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name; }

void Component::enabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    // Not attached yet: the flag is just remembered.
    if (!owner_) {
        return;
    }
    if (value) {
        Lifecycle::wake(*this);
    } else {
        Lifecycle::sleep(*this);
    }
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Engine::get().startRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) { Engine::get().stopRoutine(routine.id); }

void Component::StopAllCoroutines() { Engine::get().stopRoutinesOf(*this); }

void Component::Invoke(std::function<void()> fn, float delay, const std::string& name) {
    // A negative rate marks a one-shot timer.
    Engine::get().addTimer(*this, std::move(fn), delay, -1, name);
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float rate,
                                const std::string& name) {
    Engine::get().addTimer(*this, std::move(fn), delay, rate, name);
}

void Component::CancelInvoke() { Engine::get().cancelTimers(*this, nullptr); }
void Component::CancelInvoke(const std::string& name) { Engine::get().cancelTimers(*this, &name); }
bool Component::IsInvoking() const { return Engine::get().hasTimers(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const {
    return Engine::get().hasTimers(*this, &name);
}

}  // namespace engine
