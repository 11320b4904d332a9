/*
 * Builds, moves, copies and destroys trees of objects, and runs the component callbacks that
 * follow from each change. Parents and scenes own objects through sibling lists, so a move takes
 * the object out of one list, updates its parent and scene, and pushes it into another. Only then
 * do the Lifecycle walks compare flags with shouldRun and wake or sleep components. Callbacks may
 * change the tree at any point, so the walks go over snapshots of Ref handles and test each handle
 * and the object's state again before using it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ExceptionBoundary.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Calls one lifecycle function of a component through the exception boundary.
template <typename Fn>
void guarded(Component& c, std::string_view callback, Fn&& fn) {
    ExceptionBoundary::call(&c, callback, std::forward<Fn>(fn));
}

// True when the object should be running: in a loaded scene, active up to its root and not on
// its way out.
bool shouldRun(const GameObject& go) {
    // An object without a loaded scene never runs, which lets trees be assembled without
    // callbacks.
    if (!go.isLive()) {
        return false;
    }
    for (const GameObject* o = &go; o; o = o->parent()) {
        if (!o->activeSelf() || o->isDestroying()) {
            return false;
        }
    }
    return true;
}

// Handles to a tree's objects, each before its children: callbacks may destroy, move or switch
// off any of them while the walk goes on.
std::vector<Ref<GameObject>> snapshotTree(GameObject& root) {
    std::vector<Ref<GameObject>> out;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        out.emplace_back(go);
        const auto& kids = go->children();
        // Children are pushed last to first so that the first is popped first: A with children B
        // and C, and D under B, comes out as A, B, D, C.
        for (size_t i = kids.size(); i-- > 0;) {
            stack.push_back(kids[i].get());
        }
    }
    return out;
}

std::vector<Ref<Component>> snapshotComponents(const GameObject& go) {
    std::vector<Ref<Component>> out;
    out.reserve(go.components().size());
    for (const auto& c : go.components()) {
        out.emplace_back(c.get());
    }
    return out;
}
}  // namespace

void detail::reportUncopyable(const Component& original) {
    Debug::LogError(std::string("Component ") + typeid(original).name() + " on " + original.name() +
                    " cannot be copied");
}

// ---- lifecycle ----

void Lifecycle::wake(Component& c) {
    // Awake may delete the component, so this handle is tested before any member is read again.
    Ref<Component> alive(&c);
    if (c.destroying_ || !shouldRun(c.gameObject())) {
        return;
    }
    if (!c.awoken_) {
        // Set before the call, so that a wake reached from inside Awake does not run Awake a
        // second time.
        c.awoken_ = true;
        guarded(c, "Awake", [&] { c.Awake(); });
        if (!alive || c.destroying_ || !shouldRun(c.gameObject())) {
            return;  // Awake destroyed or switched off its component or object
        }
    }
    // Awake may have switched its object off and on, and the inner wake has then made the
    // component live already; the live_ test keeps OnEnable from running twice.
    if (c.enabled_ && !c.live_) {
        c.live_ = true;
        Engine::get().goLive(c);
        guarded(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void Lifecycle::sleep(Component& c) {
    if (!c.live_) {
        return;
    }
    // Cleared before OnDisable runs, so a nested sleep from the callback returns at once and
    // OnDisable runs once for each OnEnable.
    c.live_ = false;
    Engine::get().goDormant(c);
    guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::wakeTree(GameObject& root) {
    if (!shouldRun(root)) {
        return;
    }
    for (const Ref<GameObject>& object : snapshotTree(root)) {
        if (!object || !shouldRun(*object)) {
            continue;  // destroyed or switched off by a callback on the way
        }
        for (const Ref<Component>& c : snapshotComponents(*object)) {
            if (!object || !shouldRun(*object)) {
                break;
            }
            if (c) {
                wake(*c);
            }
        }
    }
}

void Lifecycle::sleepTree(GameObject& root) {
    for (const Ref<GameObject>& object : snapshotTree(root)) {
        if (!object) {
            continue;
        }
        for (const Ref<Component>& c : snapshotComponents(*object)) {
            // The test is the reverse of the one in wakeTree: a walk goes on only while the object
            // should not run. Callers therefore change the active flag, parent or destroying_
            // before calling.
            if (!object || shouldRun(*object)) {
                break;  // destroyed, or switched on again by a callback on the way
            }
            if (c) {
                // Routines first: a routine the callback starts is refused (inactive object),
                // and one started by a reactivation must not be stopped here.
                Engine::get().stopRoutinesOf(*c);
                sleep(*c);
            }
        }
    }
}

void Lifecycle::destroyComponent(Component& c) {
    if (c.destroying_) {
        return;
    }
    Ref<Component> alive(&c);
    // Sleeping comes before destroying_ is set, so OnDisable can itself destroy the component; the
    // test below then ends this outer call and OnDestroy is not run twice.
    sleep(c);
    if (!alive || c.destroying_) {
        return;  // OnDisable destroyed it already
    }
    c.destroying_ = true;
    Engine& engine = Engine::get();
    engine.stopRoutinesOf(c);
    engine.cancelTimers(c, nullptr);
    // A component that was never awoken, such as one on an object that stayed inactive, gets no
    // OnDestroy.
    if (c.awoken_) {
        guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
}

void Lifecycle::destroyTree(GameObject& root) {
    std::vector<Ref<GameObject>> objects = snapshotTree(root);
    // The whole tree is on its way out before the first callback runs, so nothing in it wakes
    // again and destroying a part of it from a callback waits for this walk.
    for (const Ref<GameObject>& object : objects) {
        // No callback has run since the snapshot was taken, so the handles need no test here,
        // unlike in the loop below.
        object->destroying_ = true;
    }
    // The whole tree gets its OnDisable calls before the first OnDestroy, and both go from parents
    // to children. Memory is not freed here; DestroyImmediate does that afterwards.
    sleepTree(root);
    for (const Ref<GameObject>& object : objects) {
        if (!object) {
            continue;
        }
        for (const Ref<Component>& c : snapshotComponents(*object)) {
            if (c) {
                destroyComponent(*c);
            }
        }
    }
}

// ---- GameObject ----

namespace {
// Objects may be built off the main thread (loaders), hence atomic.
std::atomic<std::uint64_t> componentsChanged{1};

void componentsChange() {
    // Relaxed order is enough to count changes, but it does not make another thread's component
    // lists visible; the number only tells that something changed.
    componentsChanged.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

std::uint64_t GameObject::componentsGeneration() {
    return componentsChanged.load(std::memory_order_relaxed);
}

GameObject::GameObject(std::string name_) : name(std::move(name_)) {
    auto t = std::make_unique<Transform>();
    // cloneTree copies the Transform only if it has a cloner, and addComponentInstance is not used
    // here, so it is set by hand.
    t->cloner(&detail::cloneAs<Transform>);
    t->owner_ = this;
    transform_ = t.get();
    // The Transform has to stay at index 0: replaceTransform overwrites that slot and cloneTree
    // reads it.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components; callbacks ran before (destroyTree).
    children_.clear();
    components_.clear();
    componentsChange();
}

GameObject& GameObject::Create(const std::string& name, Transform* parent) {
    auto go = std::make_unique<GameObject>(name);
    if (parent) {
        return parent->gameObject().adoptChild(std::move(go));
    }
    Scene* scene = SceneManager::activeScene();
    return scene->adoptRoot(std::move(go));
}

GameObject& GameObject::adoptChild(std::unique_ptr<GameObject> child) {
    GameObject& ref = *child;
    child->parent_ = this;
    child->setSceneRecursive(scene_);
    children_.push(std::move(child));
    // Waking comes last, when parent, scene and list entry are all in place for the callbacks to
    // see.
    Lifecycle::wakeTree(ref);
    return ref;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    bool isPath = nameOrPath.find('/') != std::string::npos;
    // The leading slash makes a partial path match whole names only: "B/C" finds "A/B/C" but not
    // "A/XB/C".
    std::string suffix = "/" + nameOrPath;
    std::function<GameObject*(GameObject&)> visit = [&](GameObject& go) -> GameObject* {
        // An inactive object hides its whole subtree from the search.
        if (!go.activeInHierarchy()) {
            return nullptr;
        }
        if (isPath ? go.path() == nameOrPath || go.path().ends_with(suffix)
                   : go.name == nameOrPath) {
            return &go;
        }
        for (const auto& child : go.children()) {
            if (auto* found = visit(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    // The active scene is searched first, so on equal names its object wins over one in the kept
    // scene.
    for (Scene* scene : {SceneManager::activeScene(), &SceneManager::keptScene()}) {
        if (!scene) {
            continue;
        }
        for (const auto& root : scene->roots()) {
            if (auto* found = visit(*root)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->active_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (active_ == value) {
        return;
    }
    // Taken before the flag changes. Under an inactive parent both values are false, so only the
    // flag is stored and no callback runs until the parent is switched on.
    bool was = activeInHierarchy();
    active_ = value;
    if (!isLive()) {
        return;
    }
    bool now = activeInHierarchy();
    if (was && !now) {
        Lifecycle::sleepTree(*this);
    } else if (!was && now) {
        Lifecycle::wakeTree(*this);
    }
}

Scene* GameObject::scene() const {
    return scene_;
}

bool GameObject::isLive() const {
    return scene_ && scene_->loaded_;
}

Component& GameObject::addComponentInstance(std::unique_ptr<Component> component) {
    Component& ref = *component;
    component->owner_ = this;
    components_.push_back(std::move(component));
    componentsChange();
    // Returns without a callback while the object has no loaded scene; wakeTree wakes the
    // component once the object is adopted.
    Lifecycle::wake(ref);
    return ref;
}

void GameObject::replaceTransform(std::unique_ptr<Transform> t) {
    // The place is read from the old Transform first, because the assignment to slot 0 further
    // down deletes it.
    t->localPosition(transform_->localPosition());
    t->localEulerAngles(transform_->localEulerAngles());
    t->localScale(transform_->localScale());
    t->owner_ = this;
    transform_ = t.get();
    components_[0] = std::move(t);
    componentsChange();
}

// The list that owns this object: the parent's children or the scene's roots. Null means a root in
// no scene, owned by whoever holds its unique_ptr.
detail::SiblingList* GameObject::holder() const {
    if (parent_) {
        return &parent_->children_;
    }
    return scene_ ? &scene_->roots_ : nullptr;
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    // The raw list can contain null entries, hence the test.
    for (const auto& child : children_.raw()) {
        if (child) {
            child->setSceneRecursive(scene);
        }
    }
}

void GameObject::setParent(GameObject* newParent) {
    // A root that belongs to no scene does not return here even for a null parent, so that the
    // error below is logged.
    if (newParent == parent_ && (newParent || scene_)) {
        return;
    }
    // The walk starts at the new parent itself, so making an object its own child is refused too.
    // A loop would make every walk up the parents endless.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Debug::LogError("Cannot make " + name + " a child of its own descendant");
            return;
        }
    }
    // Has to be looked up before parent_ changes, since holder follows parent_ to find the list
    // the object is still in.
    detail::SiblingList* from = holder();
    if (!from) {
        Debug::LogError("Object " + name + " belongs to no scene and cannot be moved");
        return;
    }
    bool wasLive = isLive();
    bool wasActive = activeInHierarchy();
    std::unique_ptr<GameObject> self = from->take(*this);
    // An object that loses its parent becomes a root of the scene it was already in.
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    if (!targetScene) {
        targetScene = SceneManager::activeScene();
    }
    parent_ = newParent;
    setSceneRecursive(targetScene);
    if (newParent) {
        newParent->children_.push(std::move(self));
    } else {
        targetScene->roots_.push(std::move(self));
    }
    bool nowLive = isLive();
    bool nowActive = activeInHierarchy();
    // Callbacks run only when the combined state changes: moving from an active parent to an
    // inactive one sleeps the tree, while moving between two active parents in loaded scenes runs
    // nothing.
    if (wasLive && wasActive && !(nowLive && nowActive)) {
        Lifecycle::sleepTree(*this);
    } else if (nowLive && nowActive && !(wasLive && wasActive)) {
        Lifecycle::wakeTree(*this);
    }
}

int GameObject::siblingIndex() const {
    detail::SiblingList* list = holder();
    // An object without a holder, or not found in it, reports 0.
    return list ? std::max(0, list->indexOf(*this)) : 0;
}

void GameObject::setSiblingIndex(int index) {
    if (detail::SiblingList* list = holder()) {
        list->move(*this, index);
    }
}

GameObject* GameObject::findChild(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    // Only direct children are compared at each step, and inactive ones count, unlike in Find.
    // When several share a name, each is tried: for "Panel/Title", a first Panel without a Title
    // does not end the search.
    for (const auto& child : children()) {
        if (child->name == head) {
            if (slash == std::string::npos) {
                return child.get();
            }
            if (auto* found = child->findChild(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

// ---- copies ----

namespace {
std::unique_ptr<GameObject> cloneTree(const GameObject& original, detail::RefRemap& remap) {
    auto copy = std::make_unique<GameObject>(original.name);
    remap.map(&original, copy.get());
    const auto& comps = original.components();
    // The Transform (possibly a subclass) is copied like any component.
    if (auto cloner = comps[0]->cloner()) {
        std::unique_ptr<Component> t = cloner(*comps[0]);
        // Ownership is released only after the cast succeeds; otherwise t still deletes the copy
        // and the fresh Transform stays.
        if (auto* asTransform = dynamic_cast<Transform*>(t.get())) {
            t.release();
            copy->replaceTransform(std::unique_ptr<Transform>(asTransform));
            // replaceTransform keeps the fresh object's place; the copy stands where the
            // original does.
            const Transform& from = original.transform();
            copy->transform().localPosition(from.localPosition());
            copy->transform().localEulerAngles(from.localEulerAngles());
            copy->transform().localScale(from.localScale());
        }
    }
    // Mapped only now, because replaceTransform deletes the Transform the copy was created with.
    // This way the map holds the one that remains.
    remap.map(comps[0].get(), &copy->transform());
    for (size_t i = 1; i < comps.size(); ++i) {
        auto cloner = comps[i]->cloner();
        std::unique_ptr<Component> c = cloner ? cloner(*comps[i]) : nullptr;
        // A component that yields no copy is left out of both the new object and the remap.
        if (!c) {
            continue;
        }
        remap.map(comps[i].get(), c.get());
        copy->addComponentInstance(std::move(c));  // inert: the copy has no scene yet
    }
    for (const auto& child : original.children()) {
        auto childCopy = cloneTree(*child, remap);
        copy->adoptChild(std::move(childCopy));
    }
    // The copy has no scene here, so this stores the flag and runs no callback.
    copy->SetActive(original.activeSelf());
    return copy;
}

// Copies a tree with every handle copied inside it re-pointed at the copies. The remap is the
// current one only while copying, also when a copy constructor throws.
std::unique_ptr<GameObject> copyTree(const GameObject& original) {
    detail::RefRemap remap;
    struct Scope {
        // The previous remap is put back afterwards, so a copy made while another one is in
        // progress does not end the outer one.
        detail::RefRemap* previous = detail::RefRemap::current();
        explicit Scope(detail::RefRemap& remap) { detail::RefRemap::current() = &remap; }
        ~Scope() { detail::RefRemap::current() = previous; }
        Scope(const Scope&) = delete;
    };
    std::unique_ptr<GameObject> copy;
    {
        Scope scope(remap);
        copy = cloneTree(original, remap);
    }
    // Runs after the whole tree is cloned, since a handle in the first child may refer to an
    // object copied later.
    remap.apply();
    return copy;
}

GameObject& place(std::unique_ptr<GameObject> copy, Transform* parent) {
    if (parent) {
        return parent->gameObject().adoptChild(std::move(copy));
    }
    return SceneManager::activeScene()->adoptRoot(std::move(copy));
}
}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return place(copyTree(original), parent);
}

GameObject& Instantiate(const GameObject& original, Transform* parent, Vector3 position,
                        float rotationZ) {
    std::unique_ptr<GameObject> copy = copyTree(original);
    // Place the copy before it wakes so Awake sees its final position: it is held inactive
    // while it is adopted.
    bool active = copy->activeSelf();
    // Without a scene this runs no OnDisable; it only makes adoptChild or adoptRoot find nothing
    // to wake.
    copy->SetActive(false);
    GameObject& placed = place(std::move(copy), parent);
    placed.transform().position(position);
    placed.transform().eulerAngles({0, 0, rotationZ});
    // Awake and OnEnable run from here if the original was active itself and its new parents are
    // too; a copy of an inactive object stays inactive.
    placed.SetActive(active);
    return placed;
}

// ---- destruction ----

void Destroy(GameObject* object, float delay) {
    // Null is ignored, and the object lives on until the engine carries out its deferred destroys.
    if (object) {
        Engine::get().scheduleDestroy(*object, delay);
    }
}

void Destroy(Component* component, float delay) {
    if (component) {
        Engine::get().scheduleDestroy(*component, delay);
    }
}

void DestroyImmediate(GameObject* object) {
    // An object already marked is inside a destroyTree walk further up the call stack, and
    // deleting it here would pull it from under that walk.
    if (!object || object->destroying_) {
        return;
    }
    Ref<GameObject> alive(object);
    Lifecycle::destroyTree(*object);
    if (!alive) {
        return;  // a callback destroyed an object above it, and this one with it
    }
    detail::SiblingList* list = object->holder();
    if (!list) {
        Debug::LogError("Object " + object->name + " belongs to no scene; its owner deletes it");
        return;
    }
    // Taking the object out of its list moves ownership here, and the end of the scope deletes it
    // together with its children and components.
    std::unique_ptr<GameObject> doomed = list->take(*object);
}

void DestroyImmediate(Component* component) {
    if (!component) {
        return;
    }
    GameObject& go = component->gameObject();
    if (component == &go.transform()) {
        Debug::LogError("The Transform of " + go.name + " cannot be removed; destroy the object");
        return;
    }
    // The handle guards the go reference, which is used again after the callbacks.
    Ref<GameObject> owner(&go);
    Lifecycle::destroyComponent(*component);
    if (!owner) {
        return;  // its callbacks destroyed the object, the component with it
    }
    // Compares addresses without reading the component, since its OnDisable may already have had
    // it removed; then nothing matches.
    std::erase_if(go.components_, [component](const auto& c) { return c.get() == component; });
    componentsChange();
}

void DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    // Scene lists hold roots only, so the whole tree around the object moves to the kept scene.
    while (root->parent()) {
        root = root->parent();
    }
    Scene& kept = SceneManager::keptScene();
    if (root->scene() == &kept) {
        return;
    }
    detail::SiblingList* list = root->holder();
    if (!list) {
        return;
    }
    std::unique_ptr<GameObject> self = list->take(*root);
    if (!self) {
        return;
    }
    // Only the scene pointers and the owning list change; no wake or sleep is run, so components
    // keep their state and routines.
    self->setSceneRecursive(&kept);
    kept.roots_.push(std::move(self));
}

}  // namespace engine
