#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SiblingList.h"

namespace engine {

class Scene;
class Transform;

namespace detail {
void reportUncopyable(const Component& original);
}

// A named node of a scene: it owns its Transform (always its first component), its other
// components in the order they were added, and its child objects.
class GameObject : public Object {
  public:
    // Creates an object that belongs to no scene yet (a template, or a node being built).
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    // Creates an object in the active scene (or under `parent`) and wakes it when its scene
    // is loaded.
    static GameObject& Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // Finds an active object of the loaded scenes by name or by path ("Canvas/Dialog").
    static GameObject* Find(const std::string& nameOrPath);

    std::string name;

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    // The scene this object belongs to (through its root), or null for templates.
    Scene* scene() const;
    // True when the object is part of a loaded scene, so its components run.
    bool isLive() const;
    // True from the moment the object (or an object above it) starts being destroyed.
    bool isDestroying() const { return destroying_; }

    // Adds a component of type T (constructed with `args`) and wakes it when the object is live.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    // All components in order (the Transform first).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added to or removed from any object (the removals of an
    // object's destruction included), so that tables keeping components by object can tell
    // when to look again.
    static std::uint64_t componentsGeneration();
    // Adds an already constructed component (registry and copies use this).
    Component& addComponentInstance(std::unique_ptr<Component> component);
    // Replaces the Transform by a subclass (for example a RectTransform), keeping place,
    // rotation and scale.
    void replaceTransform(std::unique_ptr<Transform> transform);
    template <typename T>
    T& replaceTransformWith() {
        auto t = std::make_unique<T>();
        t->cloner(&detail::cloneAs<T>);
        T& ref = *t;
        replaceTransform(std::move(t));
        return ref;
    }
    // Takes ownership of a child built outside any scene (loaders and copies use this) and
    // wakes it when this object is live.
    GameObject& adoptChild(std::unique_ptr<GameObject> child);

    // Hierarchy (Transform forwards here).
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_.objects(); }
    // Moves this object under `newParent` (null: to the root of its scene, or of the active
    // scene for templates being placed).
    void setParent(GameObject* newParent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Child by name or by path of names separated by '/'.
    GameObject* findChild(const std::string& path) const;
    // Path from the scene root, names joined with '/'.
    std::string path() const;

  private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend struct Lifecycle;
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);
    friend void DontDestroyOnLoad(GameObject&);
    friend class detail::SiblingList;

    // The list this object is held in: its parent's children or its scene's roots.
    detail::SiblingList* holder() const;
    void setSceneRecursive(Scene* scene);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    detail::SiblingList children_;
    size_t slot_ = 0;  // index in the holder's list (a hint)
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool active_ = true;
    bool destroying_ = false;
    bool keepAcrossLoads_ = false;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->cloner(&detail::cloneAs<T>);
    T& ref = *component;
    addComponentInstance(std::move(component));
    return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (!c->destroying_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) {
            out.push_back(t);
        }
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children()) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) {
        return out;
    }
    for (T* c : GetComponents<T>()) {
        out.push_back(c);
    }
    for (const auto& child : children()) {
        for (T* c : child->GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(c);
        }
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* c = o->GetComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

template <typename T>
std::unique_ptr<Component> detail::cloneAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        auto copy = std::make_unique<T>(static_cast<const T&>(original));
        copy->cloner(&cloneAs<T>);
        return copy;
    } else {
        reportUncopyable(original);
        return nullptr;
    }
}

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

// Copies an object tree (a prefab's or a live one) under `parent`, re-pointing handles inside
// the tree at the copies; the copy wakes at once when it lands in a loaded scene.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Transform* parent, Vector3 position,
                        float rotationZ = 0);
// Copies the object holding `component` and returns the copy's matching component.
template <typename T>
T& Instantiate(const T& component, Transform* parent = nullptr) {
    const GameObject& source = component.gameObject();
    GameObject& copy = Instantiate(source, parent);
    // The matching component is at the same index of the copy.
    const auto& from = source.components();
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i].get() == &component) {
            return dynamic_cast<T&>(*copy.components()[i]);
        }
    }
    return *copy.GetComponent<T>();
}

// Destroys an object (with its children) or a component at the end of the frame, or after
// `delay` seconds of game time.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
// Destroys at once.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Keeps a root object (or the root of the object) when scenes switch.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
