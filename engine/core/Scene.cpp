/*
 * Finds root objects by name and takes ownership of trees built elsewhere.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

// Defined here because destroying the roots needs the complete GameObject type, which the header
// only declares.
Scene::~Scene() = default;

GameObject* Scene::findRoot(const std::string& name) const {
    for (const auto& root : roots()) {
        if (root->name == name) {
            return root.get();
        }
    }
    return nullptr;
}

GameObject& Scene::adoptRoot(std::unique_ptr<GameObject> root) {
    GameObject& ref = *root;
    root->parent_ = nullptr;
    root->setSceneRecursive(this);
    roots_.push(std::move(root));
    Lifecycle::wakeTree(ref);
    return ref;
}

}  // namespace engine
