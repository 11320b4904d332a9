/*
 * Turns what is known at one point of a load into error text, path lookups and postponed work. A
 * LoadContext carries the position: fail throws it as the prefix of a SceneFileError, findObject
 * asks the shared LoadScope, and defer hands work to the session together with the context.
 */
#include "engine/scene/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/scene/LoadSession.h"

namespace engine {

namespace {
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}
}  // namespace

SceneFileError::SceneFileError(const std::string& problem)
    : std::runtime_error(problem), problems_{problem} {}

// The base is initialised before the member, so the lines are joined while `problems` still holds
// them.
SceneFileError::SceneFileError(std::vector<std::string> problems)
    : std::runtime_error(joinLines(problems)), problems_(std::move(problems)) {}

GameObject* LoadScope::find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    bool single = roots.size() == 1;
    for (const auto& root : roots) {
        if (!root || (root->name != head && !(single && head == rootName))) {
            continue;
        }
        if (slash == std::string::npos) {
            return root.get();
        }
        // Root names may repeat, so a miss under one root moves on to the next.
        if (GameObject* found = root->findChild(path.substr(slash + 1))) {
            return found;
        }
    }
    // With "Canvas" as the only root, "Dialog/Title" matches no root name and is looked up from
    // Canvas instead.
    if (single && roots[0]) {
        return roots[0]->findChild(path);
    }
    return nullptr;
}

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

void LoadContext::fail(const std::string& what) const {
    throw SceneFileError(where() + ": " + what);
}

GameObject* LoadContext::findObject(const std::string& path) const {
    return scope ? scope->find(path) : nullptr;
}

void LoadContext::defer(std::function<void(const LoadContext&)> work) const {
    if (!session) {
        fail("a reference can only be read while a file loads");
    }
    session->defer(*this, std::move(work));
}

size_t LoadContext::deferredCount() const {
    return session ? session->deferredCount() : 0;
}

}  // namespace engine
