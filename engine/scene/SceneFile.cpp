#include "engine/scene/SceneFile.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

Prefab::Prefab(std::unique_ptr<GameObject> root, std::string file)
    : root_(std::move(root)), file_(std::move(file)) {}
Prefab::~Prefab() = default;

namespace {

json parseFile(const std::string& file) {
    std::string text;
    if (!ReadWholeFile(file, text)) {
        throw SceneFileError(file + ": cannot be read");
    }
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        throw SceneFileError(file + ": not valid JSON (" + e.what() + ")");
    }
}

void readTransform(const json& j, Transform& t, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.fail("transform must be an object");
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        ctx.field = "transform." + it.key();
        if (it.key() == "position") {
            Vector3 v;
            ReadField(it.value(), v, ctx);
            t.localPosition(v);
        } else if (it.key() == "rotation") {
            float z = 0;
            if (it.value().is_number()) {
                ReadField(it.value(), z, ctx);
            } else {
                Vector3 e;
                ReadField(it.value(), e, ctx);
                z = e.z;
            }
            t.localEulerAngles({0, 0, z});
        } else if (it.key() == "scale") {
            Vector3 v{1, 1, 1};
            if (it.value().is_number()) {
                float s = it.value().get<float>();
                v = {s, s, s};
            } else {
                v = {detail::component(it.value(), "x", 0, ctx, 1),
                     detail::component(it.value(), "y", 1, ctx, 1),
                     detail::component(it.value(), "z", 2, ctx, 1)};
            }
            t.localScale(v);
        } else {
            ctx.fail("unknown transform field");
        }
    }
    ctx.field.clear();
}

void readComponent(const json& j, GameObject& go, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx.fail("a component needs a \"type\" text");
    }
    std::string type = j["type"].get<std::string>();
    ctx.component = type;
    const ComponentType* entry = ComponentRegistry::find(type);
    if (!entry) {
        ctx.fail("unknown component type '" + type + "'");
    }
    Component& c = entry->create(go);
    void* self = entry->self(c);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type") {
            continue;
        }
        ctx.field = it.key();
        if (it.key() == "enabled") {
            bool on = true;
            ReadField(it.value(), on, ctx);
            c.enabled(on);
            continue;
        }
        auto f = entry->fields.find(it.key());
        if (f == entry->fields.end()) {
            ctx.fail("unknown field");
        }
        f->second(self, it.value(), ctx);
    }
    ctx.field.clear();
    ctx.component.clear();
}

std::unique_ptr<GameObject> readObject(const json& j, LoadContext& ctx, const std::string& parentPath) {
    if (!j.is_object()) {
        ctx.fail("an object must be a JSON object");
    }
    std::string name = j.value("name", std::string("GameObject"));
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.objectPath = path;
    auto go = std::make_unique<GameObject>(name);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "name" || key == "components" || key == "children") {
            continue;
        }
        if (key == "active") {
            bool active = true;
            ctx.field = "active";
            ReadField(it.value(), active, ctx);
            ctx.field.clear();
            go->SetActive(active);
        } else if (key == "transform") {
            // Read after the components: a RectTransform component replaces the Transform.
        } else {
            ctx.field = key;
            ctx.fail("unknown object field");
        }
    }
    if (j.contains("components")) {
        if (!j["components"].is_array()) {
            ctx.fail("\"components\" must be an array");
        }
        for (const auto& c : j["components"]) {
            readComponent(c, *go, ctx);
        }
    }
    if (j.contains("transform")) {
        readTransform(j["transform"], go->transform(), ctx);
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) {
            ctx.fail("\"children\" must be an array");
        }
        for (const auto& child : j["children"]) {
            go->adoptChild(readObject(child, ctx, path));
            ctx.objectPath = path;
        }
    }
    return go;
}

void resolveDeferred(LoadContext& ctx) {
    // Running a resolver may not add more; copy to be safe.
    auto work = std::move(ctx.deferred);
    ctx.deferred.clear();
    for (auto& fn : work) {
        fn();
    }
}

std::vector<std::unique_ptr<GameObject>> readSceneObjects(const json& doc, LoadContext& ctx) {
    const json* objects = &doc;
    if (doc.is_object()) {
        if (!doc.contains("objects")) {
            ctx.fail("a scene file needs an \"objects\" array");
        }
        objects = &doc["objects"];
    }
    if (!objects->is_array()) {
        ctx.fail("\"objects\" must be an array");
    }
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const auto& o : *objects) {
        roots.push_back(readObject(o, ctx, ""));
        ctx.roots.push_back(roots.back().get());
    }
    ctx.objectPath.clear();
    resolveDeferred(ctx);
    return roots;
}
}  // namespace

void SceneFile::loadInto(Scene& scene, const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    json doc = parseFile(file);
    auto roots = readSceneObjects(doc, ctx);
    for (auto& root : roots) {
        scene.adoptRoot(std::move(root));
    }
}

std::unique_ptr<Prefab> SceneFile::loadPrefab(const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    json doc = parseFile(file);
    auto root = readObject(doc, ctx, "");
    ctx.roots = {root.get()};
    ctx.objectPath.clear();
    resolveDeferred(ctx);
    return std::make_unique<Prefab>(std::move(root), file);
}

void SceneFile::registerFolder(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::string file = entry.path().string();
        SceneManager::registerScene(entry.path().stem().string(), [file](Scene& scene) {
            try {
                loadInto(scene, file);
            } catch (const SceneFileError& e) {
                Debug::LogError(e.what());
            }
        });
    }
}

std::vector<std::string> SceneFile::lint(const std::string& contentFolder) {
    std::vector<std::string> problems;
    std::error_code ec;
    auto check = [&](const fs::path& dir, bool prefabs) {
        if (!fs::is_directory(dir, ec)) {
            return;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::string file = entry.path().string();
            try {
                if (prefabs) {
                    json doc = parseFile(file);
                    // Only objects with components or children are prefabs; other JSON
                    // resources (configurations, metadata) are not ours to check.
                    if (!doc.is_object() || (!doc.contains("components") && !doc.contains("children"))) {
                        continue;
                    }
                    loadPrefab(file);
                } else {
                    Scene scratch("lint");
                    loadInto(scratch, file);
                    // The scratch scene was never loaded: its objects go without callbacks.
                }
            } catch (const std::exception& e) {
                problems.push_back(e.what());
            }
        }
    };
    check(fs::path(contentFolder) / "scenes", false);
    check(fs::path(contentFolder) / "resources", true);
    return problems;
}

}  // namespace engine
