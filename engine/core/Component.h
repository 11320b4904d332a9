#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;
class Routine;
class Engine;

// Handle of a started routine, used to stop it.
struct Coroutine {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

// Behaviour attached to a game object. The engine calls the lifecycle functions:
// Awake and OnEnable when the component comes alive on an active object in a loaded scene,
// Start before its first Update, Update / FixedUpdate / LateUpdate each frame while it is
// enabled and its object active, OnDisable when it is switched off, OnDestroy when it goes.
// Components are copied member-wise by Instantiate; handles inside the copied tree are
// re-pointed at the copies.
class Component : public Object {
  public:
    Component();
    Component(const Component& other);
    ~Component() override;

    // The object this component is attached to.
    GameObject& gameObject() const { return *owner_; }
    // False only for a component not yet attached to an object.
    bool hasGameObject() const { return owner_ != nullptr; }
    Transform& transform() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled, on an object active in the hierarchy, in a loaded scene.
    bool isActiveAndEnabled() const { return live_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    // Pointer notifications: the pointer (the first touch, else the mouse) over the collider of
    // this object, as the main camera shows it (see PointerNotifications). Down and Up are the
    // primary button or the touch; Up goes to the object that got the Down.
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}

    // Starts a routine now: it runs until its first wait before this call returns.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Calls `fn` after `delay` seconds of game time; `name` lets CancelInvoke pick it.
    void Invoke(std::function<void()> fn, float delay, const std::string& name = {});
    // Calls `fn` after `delay` seconds and then every `rate` seconds.
    void InvokeRepeating(std::function<void()> fn, float delay, float rate,
                         const std::string& name = {});
    // Cancels every pending call of this component, or those with `name`.
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // How copies of this component are made (set when it is added).
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Cloner cloner() const { return cloner_; }
    void cloner(Cloner fn) { cloner_ = fn; }

  private:
    friend class GameObject;
    friend class Engine;
    friend struct Lifecycle;

    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;
    int liveSlot_ = -1;
    // Stopping every routine or timer of a component bumps its generation; the engine drops
    // routines and timers of an older one when it next looks at them. This keeps stopping
    // them constant time however many run, which matters when a whole scene goes at once.
    mutable unsigned routineGeneration_ = 0;
    mutable unsigned timerGeneration_ = 0;
};

namespace detail {
// Copies a component of dynamic type T (member-wise); types that cannot be copied log an error.
template <typename T>
std::unique_ptr<Component> cloneAs(const Component& original);
}  // namespace detail

}  // namespace engine

// Templates of Component that need the full GameObject are defined there.
#include "engine/core/GameObject.h"
