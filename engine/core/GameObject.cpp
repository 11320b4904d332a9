#include "engine/core/GameObject.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// A callback that throws is logged as an exception and the run goes on.
template <typename Fn>
void guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("unknown exception in a component callback");
    }
}

std::vector<std::unique_ptr<GameObject>>* holderOf(GameObject& go);
}  // namespace

void detail::reportUncopyable(const Component& original) {
    Debug::LogError(std::string("Component ") + typeid(original).name() + " on " +
                    original.name() + " cannot be copied");
}

// ---- lifecycle ----

void Lifecycle::wake(Component& c) {
    GameObject& go = c.gameObject();
    if (c.destroying_ || go.destroying_ || !go.isLive() || !go.activeInHierarchy()) {
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        guarded([&] { c.Awake(); });
    }
    if (c.enabled_ && !c.live_ && !c.destroying_ && go.activeInHierarchy()) {
        c.live_ = true;
        Engine::get().goLive(c);
        guarded([&] { c.OnEnable(); });
    }
}

void Lifecycle::sleep(Component& c) {
    if (!c.live_) {
        return;
    }
    c.live_ = false;
    Engine::get().goDormant(c);
    guarded([&] { c.OnDisable(); });
}

void Lifecycle::wakeTree(GameObject& root) {
    if (!root.isLive() || !root.activeInHierarchy()) {
        return;
    }
    for (size_t i = 0; i < root.components_.size(); ++i) {
        wake(*root.components_[i]);
        if (!root.activeInHierarchy()) {
            return;  // a callback switched the object off
        }
    }
    for (size_t i = 0; i < root.children_.size(); ++i) {
        wakeTree(*root.children_[i]);
    }
}

void Lifecycle::sleepTree(GameObject& root) {
    for (size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        sleep(c);
        Engine::get().stopRoutinesOf(c);
    }
    for (size_t i = 0; i < root.children_.size(); ++i) {
        sleepTree(*root.children_[i]);
    }
}

void Lifecycle::destroyComponent(Component& c) {
    if (c.destroying_) {
        return;
    }
    sleep(c);
    c.destroying_ = true;
    Engine& engine = Engine::get();
    engine.stopRoutinesOf(c);
    engine.cancelTimers(c, nullptr);
    if (c.awoken_) {
        guarded([&] { c.OnDestroy(); });
    }
}

void Lifecycle::destroyTree(GameObject& root) {
    root.destroying_ = true;
    sleepTree(root);
    for (size_t i = 0; i < root.components_.size(); ++i) {
        destroyComponent(*root.components_[i]);
    }
    for (size_t i = 0; i < root.children_.size(); ++i) {
        destroyTree(*root.children_[i]);
    }
}

// ---- GameObject ----

GameObject::GameObject(std::string name_) : name(std::move(name_)) {
    auto t = std::make_unique<Transform>();
    t->cloner(&detail::cloneAs<Transform>);
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components; callbacks ran before (destroyTree).
    children_.clear();
    components_.clear();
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
    children_.push_back(std::move(child));
    Lifecycle::wakeTree(ref);
    return ref;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto search = [&](Scene* scene) -> GameObject* {
        if (!scene) {
            return nullptr;
        }
        bool isPath = nameOrPath.find('/') != std::string::npos;
        std::function<GameObject*(GameObject&)> visit = [&](GameObject& go) -> GameObject* {
            if (!go.activeInHierarchy()) {
                return nullptr;
            }
            if (isPath ? go.path() == nameOrPath || go.path().ends_with("/" + nameOrPath)
                       : go.name == nameOrPath) {
                return &go;
            }
            for (auto& child : go.children_) {
                if (auto* found = visit(*child)) {
                    return found;
                }
            }
            return nullptr;
        };
        for (auto& root : scene->roots_) {
            if (auto* found = visit(*root)) {
                return found;
            }
        }
        return nullptr;
    };
    if (auto* found = search(SceneManager::activeScene())) {
        return found;
    }
    return search(&SceneManager::keptScene());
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

Scene* GameObject::scene() const { return scene_; }

bool GameObject::isLive() const { return scene_ && scene_->loaded_; }

Component& GameObject::addComponentInstance(std::unique_ptr<Component> component) {
    Component& ref = *component;
    component->owner_ = this;
    components_.push_back(std::move(component));
    Lifecycle::wake(ref);
    return ref;
}

void GameObject::replaceTransform(std::unique_ptr<Transform> t) {
    t->localPosition(transform_->localPosition());
    t->localEulerAngles(transform_->localEulerAngles());
    t->localScale(transform_->localScale());
    t->owner_ = this;
    transform_ = t.get();
    components_[0] = std::move(t);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
    return *holderOf(*this);
}

namespace {
std::vector<std::unique_ptr<GameObject>>* holderOf(GameObject& go) {
    if (go.parent()) {
        return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go.parent()->children());
    }
    if (go.scene()) {
        return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go.scene()->roots());
    }
    return nullptr;
}
}  // namespace

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) {
        child->setSceneRecursive(scene);
    }
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_ && (newParent || scene_)) {
        return;
    }
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Debug::LogError("Cannot make " + name + " a child of its own descendant");
            return;
        }
    }
    auto* holder = holderOf(*this);
    if (!holder) {
        Debug::LogError("Object " + name + " belongs to no scene and cannot be moved");
        return;
    }
    bool wasLive = isLive();
    bool wasActive = activeInHierarchy();
    auto it = std::find_if(holder->begin(), holder->end(),
                           [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    holder->erase(it);
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    if (!targetScene) {
        targetScene = SceneManager::activeScene();
    }
    parent_ = newParent;
    setSceneRecursive(targetScene);
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        targetScene->roots_.push_back(std::move(self));
    }
    bool nowLive = isLive();
    bool nowActive = activeInHierarchy();
    if (wasLive && wasActive && !(nowLive && nowActive)) {
        Lifecycle::sleepTree(*this);
    } else if (nowLive && nowActive && !(wasLive && wasActive)) {
        Lifecycle::wakeTree(*this);
    }
}

int GameObject::siblingIndex() const {
    auto* holder = holderOf(const_cast<GameObject&>(*this));
    if (!holder) {
        return 0;
    }
    for (size_t i = 0; i < holder->size(); ++i) {
        if ((*holder)[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    auto* holder = holderOf(*this);
    if (!holder) {
        return;
    }
    int from = siblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(holder->size()) - 1);
    if (from == to) {
        return;
    }
    auto self = std::move((*holder)[static_cast<size_t>(from)]);
    holder->erase(holder->begin() + from);
    holder->insert(holder->begin() + to, std::move(self));
}

GameObject* GameObject::findChild(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& child : children_) {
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
    remap.map(comps[0].get(), &copy->transform());
    for (size_t i = 1; i < comps.size(); ++i) {
        auto cloner = comps[i]->cloner();
        std::unique_ptr<Component> c = cloner ? cloner(*comps[i]) : nullptr;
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
    copy->SetActive(original.activeSelf());
    return copy;
}
}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    detail::RefRemap remap;
    detail::RefRemap* previous = detail::RefRemap::current();
    detail::RefRemap::current() = &remap;
    std::unique_ptr<GameObject> copy;
    try {
        copy = cloneTree(original, remap);
    } catch (...) {
        detail::RefRemap::current() = previous;
        throw;
    }
    detail::RefRemap::current() = previous;
    remap.apply();
    if (parent) {
        return parent->gameObject().adoptChild(std::move(copy));
    }
    return SceneManager::activeScene()->adoptRoot(std::move(copy));
}

GameObject& Instantiate(const GameObject& original, Transform* parent, Vector3 position,
                        float rotationZ) {
    // Place the copy before it wakes so Awake sees its final position.
    detail::RefRemap remap;
    detail::RefRemap* previous = detail::RefRemap::current();
    detail::RefRemap::current() = &remap;
    std::unique_ptr<GameObject> copy = cloneTree(original, remap);
    detail::RefRemap::current() = previous;
    remap.apply();
    GameObject* raw = copy.get();
    // Temporarily hold it inactive so that adopting does not wake it yet.
    bool active = raw->activeSelf();
    raw->SetActive(false);
    GameObject& placed = parent ? parent->gameObject().adoptChild(std::move(copy))
                                : SceneManager::activeScene()->adoptRoot(std::move(copy));
    placed.transform().position(position);
    placed.transform().eulerAngles({0, 0, rotationZ});
    placed.SetActive(active);
    return placed;
}

// ---- destruction ----

void Destroy(GameObject* object, float delay) {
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
    if (!object || object->destroying_) {
        return;
    }
    Lifecycle::destroyTree(*object);
    auto* holder = holderOf(*object);
    if (!holder) {
        Debug::LogError("Object " + object->name + " belongs to no scene; its owner deletes it");
        return;
    }
    auto it = std::find_if(holder->begin(), holder->end(),
                           [object](const auto& p) { return p.get() == object; });
    if (it != holder->end()) {
        std::unique_ptr<GameObject> doomed = std::move(*it);
        holder->erase(it);
    }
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
    Lifecycle::destroyComponent(*component);
    auto& comps = const_cast<std::vector<std::unique_ptr<Component>>&>(go.components());
    std::erase_if(comps, [component](const auto& c) { return c.get() == component; });
}

void DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) {
        root = root->parent();
    }
    Scene& kept = SceneManager::keptScene();
    if (root->scene() == &kept) {
        return;
    }
    auto* holder = holderOf(*root);
    if (!holder) {
        return;
    }
    auto it = std::find_if(holder->begin(), holder->end(),
                           [root](const auto& p) { return p.get() == root; });
    std::unique_ptr<GameObject> self = std::move(*it);
    holder->erase(it);
    self->setSceneRecursive(&kept);
    kept.roots_.push_back(std::move(self));
}

}  // namespace engine
