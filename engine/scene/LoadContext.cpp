#include "engine/scene/LoadContext.h"

#include "engine/core/GameObject.h"

namespace engine {

std::string LoadContext::where() const {
    std::string w = file;
    if (!objectPath.empty()) {
        w += ": object '" + objectPath + "'";
    }
    if (!component.empty()) {
        w += ", component '" + component + "'";
    }
    if (!field.empty()) {
        w += ", field '" + field + "'";
    }
    return w;
}

void LoadContext::fail(const std::string& what) const { throw SceneFileError(where() + ": " + what); }

GameObject* LoadContext::findObject(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name != head) {
            continue;
        }
        if (slash == std::string::npos) {
            return root;
        }
        if (GameObject* found = root->findChild(path.substr(slash + 1))) {
            return found;
        }
    }
    // A path may also start below a single root (prefabs name their parts without the root).
    if (roots.size() == 1) {
        return roots[0]->findChild(path);
    }
    return nullptr;
}

}  // namespace engine
