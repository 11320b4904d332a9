#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Prefab;

// Reads scene and prefab files (JSON). A scene file is {"objects": [...]}; a prefab file is one
// object. An object has "name", "active", "transform" ({"position", "rotation", "scale"}),
// "components" ([{"type": "Name", field: value, ...}], fields applied in file order) and
// "children". An object entry may instead be a prefab instance: {"prefab": "prefabs/Button",
// "name", "active", "transform", "overrides": [{"path", "component", "field", "value"}],
// "components", "children"}. A file with problems fails with a SceneFileError listing every
// problem, each naming the file, the object and the field.
class SceneFile {
  public:
    // Builds the objects of a scene file into `scene` (as roots, not yet woken). Throws
    // SceneFileError.
    static void loadInto(Scene& scene, const std::string& file);
    // Reads a prefab file. Throws SceneFileError.
    static std::unique_ptr<Prefab> loadPrefab(const std::string& file);
    // Registers every "<name>.json" of a folder as the scene "<name>".
    static void registerFolder(const std::string& folder);
    // Reads every scene and prefab below a content folder and returns the problems found.
    static std::vector<std::string> lint(const std::string& contentFolder);
};

}  // namespace engine
