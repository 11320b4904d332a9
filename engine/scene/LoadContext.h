#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Object;

// A scene or prefab file that cannot be turned into objects. The message names the file,
// the object and the field.
class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a field reader knows while a file is being read: where it is (for messages) and how to
// find the objects that references name, once the whole tree exists.
struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;
    // Roots of the tree being built, to resolve "A/B/C" paths.
    std::vector<GameObject*> roots;
    // Work left for when every object exists (references).
    std::vector<std::function<void()>> deferred;

    // "file: object 'A/B', component 'X', field 'f': what"
    [[noreturn]] void fail(const std::string& what) const;
    std::string where() const;
    // The object at a path of names, or null.
    GameObject* findObject(const std::string& path) const;
};

}  // namespace engine
