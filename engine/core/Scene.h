#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SiblingList.h"

namespace engine {

class GameObject;

// A loaded scene: a name and the root objects it owns, in order.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // True once the scene's objects have been woken; objects of a scene still being built
    // stay asleep until then.
    bool isLoaded() const { return loaded_; }
    // Engine use: the scene's objects may run from now on.
    void markLoaded() { loaded_ = true; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_.objects(); }
    // Root object by name, or null.
    GameObject* findRoot(const std::string& name) const;
    // Takes ownership of a root object built outside any scene and wakes it when the scene is
    // loaded.
    GameObject& adoptRoot(std::unique_ptr<GameObject> root);

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject&);

    std::string name_;
    bool loaded_ = false;
    detail::SiblingList roots_;
};

}  // namespace engine
