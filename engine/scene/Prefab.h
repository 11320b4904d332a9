#pragma once

#include <memory>
#include <string>

namespace engine {

class GameObject;

// An object tree read from a prefab file; it belongs to no scene and never runs. Instantiate
// copies it into a scene.
class Prefab {
  public:
    explicit Prefab(std::unique_ptr<GameObject> root, std::string file);
    ~Prefab();
    const GameObject& root() const { return *root_; }
    GameObject& root() { return *root_; }
    const std::string& file() const { return file_; }

  private:
    std::unique_ptr<GameObject> root_;
    std::string file_;
};

}  // namespace engine
