#pragma once

#include <vector>

#include "engine/core/ExceptionBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// Delivery of UI events to the components that take them (see EventInterfaces.h).
namespace ExecuteEvents {

// True when the object has a live component taking events of interface H.
template <typename H>
bool CanHandle(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The object, or the nearest parent, that takes events of interface H; null when none does.
template <typename H>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent()) {
        if (CanHandle<H>(*o)) {
            return o;
        }
    }
    return nullptr;
}

// Calls `fn(handler)` on every live component of the object taking events of H, in component
// order; true when there was one. Handlers may destroy objects: each is checked before its call.
// A handler that throws is logged and the next one is called.
template <typename H, typename Fn>
bool Execute(GameObject* object, Fn&& fn) {
    if (!object) {
        return false;
    }
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components()) {
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) {
            targets.emplace_back(c.get());
        }
    }
    for (auto& target : targets) {
        if (Component* c = target.get(); c && c->isActiveAndEnabled()) {
            ExceptionBoundary::call(c, "UI event handler", [&] { fn(*dynamic_cast<H*>(c)); });
        }
    }
    return !targets.empty();
}

// Delivers to the first object from `object` upwards that takes events of H; returns it.
template <typename H, typename Fn>
GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
    GameObject* handler = GetEventHandler<H>(object);
    if (handler) {
        Execute<H>(handler, fn);
    }
    return handler;
}

}  // namespace ExecuteEvents

}  // namespace engine::ui
