#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class LoadSession;

// A scene or prefab file that cannot be turned into objects. Each problem names the file, the
// object and the field; the message lists every problem found, one a line.
class SceneFileError : public std::runtime_error {
  public:
    explicit SceneFileError(const std::string& problem);
    explicit SceneFileError(std::vector<std::string> problems);
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    std::vector<std::string> problems_;
};

// The objects that the reference paths of one file start from: a scene's roots, or a prefab's
// root. An instance renames the prefab's root, so the prefab's own name for it still counts.
struct LoadScope {
    std::vector<Ref<GameObject>> roots;
    std::string rootName;
    // The object at a path of names ("Canvas/Dialog"), or null. With a single root the path may
    // also start below it.
    GameObject* find(const std::string& path) const;
};

// What a field reader knows while a file is being read: where it is (for messages), where
// reference paths start, and the work it may leave for when every object exists.
struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;
    std::shared_ptr<LoadScope> scope;
    // The object whose field is being read and that field's name: work left for later writes
    // into it, so it is dropped when the object goes or a later value replaces the field.
    const Object* owner = nullptr;
    std::string ownerField;
    LoadSession* session = nullptr;

    // "file: object 'A/B', component 'X', field 'f': what"
    [[noreturn]] void fail(const std::string& what) const;
    std::string where() const;
    // The object at a path of the current file, or null.
    GameObject* findObject(const std::string& path) const;
    // Leaves work (resolving a reference) for when the whole tree exists. It runs with this
    // context, in the order it was left.
    void defer(std::function<void(const LoadContext&)> work) const;
    // How much work has been left so far (a reader compares before and after a value).
    size_t deferredCount() const;
};

}  // namespace engine
