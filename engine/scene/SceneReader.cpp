/*
 * Builds GameObject trees from scene and prefab files. readScene and readPrefab parse the document
 * and pass entries to readObject, which reads a plain object or expands the prefab it names, and
 * recurses through children. Component values, from the file or from overrides, all go through
 * applyField. Most failures are recorded in session_ so that reading goes on; once the scope knows
 * its roots, resolve runs the postponed references and throwIfProblems rejects the whole result if
 * anything was recorded. expanding_ is the stack of prefabs being expanded, and documents_ keeps
 * their parsed files.
 */
#include "engine/scene/SceneReader.h"

#include <filesystem>
#include <set>

#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Deeper files are refused before anything recursive (printing a value, reading an object's
// children) could run out of stack on them.
constexpr int kMaxJsonDepth = 256;
// Prefab expansion uses up levels as well as children do: a prefab's root is read one level below
// the instance that names it. Depth 128 is still read, 129 fails.
constexpr int kMaxObjectDepth = 128;

// Keys outside these sets are reported as problems, not ignored, so a misspelt key shows up.
const std::set<std::string> kObjectKeys = {"name", "active", "transform", "components", "children"};
const std::set<std::string> kInstanceKeys = {"prefab",     "name",      "active",  "transform",
                                             "components", "overrides", "children"};
const std::set<std::string> kOverrideKeys = {"path", "component", "field", "value"};

std::string joinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// The same file however it was named, for finding cycles and sharing parsed documents.
std::string fileKey(const std::string& file) {
    // With an error code the call does not throw for a path it cannot resolve; the text as given
    // then serves as the key.
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(file, ec);
    return ec ? file : canonical.string();
}

// "prefabs/Button" for a file of the resources folder, else the file itself.
std::string prefabName(const std::string& file) {
    // The closing slash keeps a sibling folder such as "resources2" from passing as the resources
    // folder.
    std::string root = fileKey(Resources::root()) + "/";
    std::string key = fileKey(file);
    if (key.rfind(root, 0) != 0) {
        return file;
    }
    return fs::path(key.substr(root.size())).replace_extension().string();
}

void readTransformField(const std::string& key, const SceneJson& v, Transform& t,
                        LoadContext& ctx) {
    if (key == "position") {
        t.localPosition(detail::readVector3(v, ctx));
    } else if (key == "rotation") {
        // Only the z angle is applied: 30 and [10, 20, 30] both give Euler angles (0, 0, 30).
        float z = v.is_number() ? static_cast<float>(detail::readNumber(v, 1e9, ctx))
                                : detail::readVector3(v, ctx).z;
        t.localEulerAngles({0, 0, z});
    } else if (key == "scale") {
        if (v.is_number()) {
            // One number scales all axes alike: 2 gives (2, 2, 2).
            float s = static_cast<float>(detail::readNumber(v, 1e9, ctx));
            t.localScale({s, s, s});
        } else {
            // The fallback passed for each axis is 1, the neutral scale; 0 would flatten the
            // object.
            t.localScale({detail::component(v, "x", 0, ctx, 1),
                          detail::component(v, "y", 1, ctx, 1),
                          detail::component(v, "z", 2, ctx, 1)});
        }
    } else {
        ctx.fail("unknown transform field");
    }
}
}  // namespace

SceneReader::SceneReader(std::string file) : file_(std::move(file)) {}

SceneJson SceneReader::parseFile(const std::string& file) {
    std::string text;
    if (!ReadWholeFile(file, text)) {
        throw SceneFileError(file + ": cannot be read");
    }
    bool tooDeep = false;
    // The parser calls this as it goes down, so levels beyond the limit are dropped during parsing
    // and never become part of the document.
    auto depthCheck = [&tooDeep](int depth, SceneJson::parse_event_t, SceneJson&) {
        if (depth > kMaxJsonDepth) {
            tooDeep = true;
            return false;  // keep nothing below this level
        }
        return true;
    };
    SceneJson doc;
    try {
        doc = SceneJson::parse(text, depthCheck);
    } catch (const SceneJson::exception& e) {
        throw SceneFileError(file + ": not valid JSON (" + e.what() + ")");
    }
    // The parser treats values dropped by the callback as a normal result, so without this flag a
    // file that is too deep would load with parts silently left out.
    if (tooDeep) {
        throw SceneFileError(file + ": values nested deeper than " + std::to_string(kMaxJsonDepth) +
                             " levels");
    }
    return doc;
}

LoadContext SceneReader::fileContext(const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    ctx.session = &session_;
    // Copies of the context share this one scope. That is why the roots can be filled in after
    // reading: postponed references hold copies made earlier and still see them.
    ctx.scope = std::make_shared<LoadScope>();
    return ctx;
}

void SceneReader::problemAt(const LoadContext& at, const std::string& what) {
    session_.problem(at.where() + ": " + what);
}

std::vector<std::unique_ptr<GameObject>> SceneReader::readScene() {
    LoadContext ctx = fileContext(file_);
    SceneJson doc;
    // A failed attempt has recorded its problem, so throwIfProblems leaves the function here and
    // the code below can rely on a parsed document.
    if (!session_.attempt(ctx, [&] { doc = parseFile(file_); })) {
        session_.throwIfProblems();
    }
    // A document that is itself an array is taken as the list of objects.
    const SceneJson* objects = &doc;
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
        session_.attempt(ctx, [&] {
            auto root = readObject(o, ctx, "", 0);
            // The scope takes its reference before the move, which leaves `root` empty. If
            // readObject throws, neither list gets an entry and the next object is still read.
            ctx.scope->roots.emplace_back(root.get());
            roots.push_back(std::move(root));
        });
    }
    // References run only after the last root is in the scope, so an object may refer to one
    // written further down the file.
    session_.resolve();
    session_.throwIfProblems();
    return roots;
}

std::unique_ptr<GameObject> SceneReader::readPrefab() {
    LoadContext ctx = fileContext(file_);
    SceneJson doc;
    if (!session_.attempt(ctx, [&] { doc = parseFile(file_); })) {
        session_.throwIfProblems();
    }
    // A prefab that instantiates itself is a cycle too.
    expanding_.push_back({fileKey(file_), prefabName(file_)});
    std::unique_ptr<GameObject> root;
    session_.attempt(ctx, [&] { root = readObject(doc, ctx, "", 0); });
    // `root` is null when reading failed. The failure is on record, so the throw below keeps a
    // null root from being returned.
    if (root) {
        ctx.scope->rootName = root->name;
        ctx.scope->roots = {Ref<GameObject>(root.get())};
    }
    session_.resolve();
    session_.throwIfProblems();
    return root;
}

std::unique_ptr<GameObject> SceneReader::readObject(const SceneJson& j, const LoadContext& parent,
                                                    const std::string& parentPath, int depth) {
    // Works on a copy and clears what belongs to the parent, so that neither messages nor
    // postponed work are attributed to the wrong component or field.
    LoadContext ctx = parent;
    ctx.objectPath = parentPath;
    ctx.component.clear();
    ctx.field.clear();
    ctx.owner = nullptr;
    if (!j.is_object()) {
        ctx.fail("an object entry must be a JSON object, found " + detail::shortText(j));
    }
    if (depth > kMaxObjectDepth) {
        ctx.fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    }
    return j.contains("prefab") ? readInstance(j, ctx, parentPath, depth)
                                : readPlainObject(j, ctx, parentPath, depth);
}

std::unique_ptr<GameObject> SceneReader::readPlainObject(const SceneJson& j, LoadContext& ctx,
                                                         const std::string& parentPath, int depth) {
    // The name is read ahead of the other keys because every later message and child path contains
    // it. A name that is not text fails the whole object.
    std::string name = "GameObject";
    if (j.contains("name")) {
        ctx.field = "name";
        name = detail::readText(j["name"], ctx);
        ctx.field.clear();
    }
    std::string path = joinPath(parentPath, name);
    ctx.objectPath = path;
    auto go = std::make_unique<GameObject>(name);
    // This pass handles "active" and reports unknown keys; the other known keys are read below in
    // a fixed order, whatever their order in the file.
    for (auto it = j.begin(); it != j.end(); ++it) {
        ctx.field = it.key();
        if (it.key() == "active") {
            session_.attempt(ctx, [&] { readActive(it.value(), *go, ctx); });
        } else if (!kObjectKeys.count(it.key())) {
            problemAt(ctx, "unknown object field");
        }
    }
    ctx.field.clear();
    // Components first: a RectTransform among them replaces the Transform the transform
    // values are meant for.
    if (j.contains("components")) {
        readComponents(j["components"], *go, ctx);
    }
    if (j.contains("transform")) {
        readTransform(j["transform"], go->transform(), ctx);
    }
    if (j.contains("children")) {
        readChildren(j["children"], *go, ctx, path, depth);
    }
    return go;
}

std::unique_ptr<GameObject> SceneReader::readInstance(const SceneJson& j, LoadContext& ctx,
                                                      const std::string& parentPath, int depth) {
    std::string name;
    if (j.contains("name")) {
        ctx.field = "name";
        name = detail::readText(j["name"], ctx);
        // Set before the prefab is read, so that a failed expansion is reported under the
        // instance's own name.
        ctx.objectPath = joinPath(parentPath, name);
    }
    ctx.field = "prefab";
    std::string prefab = detail::readText(j["prefab"], ctx);
    std::unique_ptr<GameObject> root = expandPrefab(prefab, ctx, depth);
    // Without a name the instance keeps that of the prefab's root. Under "Canvas", a prefab root
    // "Button" has the path "Canvas/Button", or "Canvas/Quit" when the instance is named "Quit".
    if (!name.empty()) {
        root->name = name;
    }
    std::string path = joinPath(parentPath, root->name);
    ctx.objectPath = path;
    for (auto it = j.begin(); it != j.end(); ++it) {
        ctx.field = it.key();
        if (it.key() == "active") {
            session_.attempt(ctx, [&] { readActive(it.value(), *root, ctx); });
        } else if (!kInstanceKeys.count(it.key())) {
            problemAt(ctx, "unknown instance field");
        }
    }
    ctx.field.clear();
    if (j.contains("components")) {
        readComponents(j["components"], *root, ctx);
    }
    if (j.contains("transform")) {
        readTransform(j["transform"], root->transform(), ctx);
    }
    // Overrides come after the instance's components, so they can change those too, but before its
    // children, which their paths therefore cannot reach. References in their values start from
    // the file that holds the instance, since `ctx` carries that file's scope.
    if (j.contains("overrides")) {
        applyOverrides(j["overrides"], *root, prefab, ctx);
    }
    if (j.contains("children")) {
        readChildren(j["children"], *root, ctx, path, depth);
    }
    return root;
}

std::unique_ptr<GameObject> SceneReader::expandPrefab(const std::string& prefab,
                                                      const LoadContext& at, int depth) {
    std::string file = Resources::resolve(typeid(Prefab), prefab);
    if (file.empty()) {
        at.fail("unknown prefab '" + prefab + "'");
    }
    std::string key = fileKey(file);
    // Files are compared, not names, so two spellings of one prefab still count as a cycle. Using
    // a prefab twice side by side is allowed, because its entry is popped after each expansion.
    for (const auto& e : expanding_) {
        if (e.file == key) {
            at.fail("instances form a cycle: " + cycleText(key, prefab));
        }
    }
    const SceneJson& doc = document(file);
    // The prefab's own references resolve among its own objects: a scope of its own.
    LoadContext inner = fileContext(file);
    expanding_.push_back({key, prefab});
    std::unique_ptr<GameObject> root;
    try {
        root = readObject(doc, inner, "", depth + 1);
    } catch (...) {
        // The load goes on after a failure, so an entry left behind would make a later instance of
        // the same prefab look like a cycle.
        expanding_.pop_back();
        throw;
    }
    expanding_.pop_back();
    // Recorded before readInstance can rename the root, so that references written with the
    // prefab's own root name still match.
    inner.scope->rootName = root->name;
    inner.scope->roots = {Ref<GameObject>(root.get())};
    return root;
}

void SceneReader::readActive(const SceneJson& j, GameObject& go, LoadContext& ctx) {
    ctx.field = "active";
    go.SetActive(detail::readBool(j, ctx));
}

void SceneReader::readTransform(const SceneJson& j, Transform& t, const LoadContext& at) {
    LoadContext ctx = at;
    ctx.component.clear();
    if (!j.is_object()) {
        ctx.field = "transform";
        problemAt(ctx, "transform must be an object");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // A bad position is reported as field 'transform.position'. Each key is attempted by
        // itself, so the remaining ones are still applied.
        ctx.field = "transform." + it.key();
        session_.attempt(ctx, [&] { readTransformField(it.key(), it.value(), t, ctx); });
    }
}

void SceneReader::readComponents(const SceneJson& j, GameObject& go, const LoadContext& at) {
    if (!j.is_array()) {
        LoadContext ctx = at;
        ctx.field = "components";
        problemAt(ctx, "\"components\" must be an array");
        return;
    }
    for (const auto& c : j) {
        readComponent(c, go, at);
    }
}

// The context is taken by value: the type and field names set here do not leak into the next
// component.
void SceneReader::readComponent(const SceneJson& j, GameObject& go, LoadContext ctx) {
    ctx.field.clear();
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        problemAt(ctx, "a component needs a \"type\" text");
        return;
    }
    std::string type = j["type"].get<std::string>();
    ctx.component = type;
    const ComponentType* entry = ComponentRegistry::find(type);
    if (!entry) {
        problemAt(ctx, "unknown component type '" + type + "'");
        return;
    }
    Component* c = nullptr;
    // Without a component there is nothing to write to, so its fields are skipped and only the
    // failed creation is reported.
    if (!session_.attempt(ctx, [&] { c = &entry->create(go); })) {
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "type") {
            ctx.field = it.key();
            session_.attempt(ctx, [&] { applyField(*entry, *c, it.key(), it.value(), ctx); });
        }
    }
}

void SceneReader::readChildren(const SceneJson& j, GameObject& go, const LoadContext& at,
                               const std::string& path, int depth) {
    LoadContext ctx = at;
    ctx.objectPath = path;
    ctx.component.clear();
    ctx.field = "children";
    if (!j.is_array()) {
        problemAt(ctx, "\"children\" must be an array");
        return;
    }
    for (const auto& child : j) {
        // A child that fails is left out with everything below it, while its siblings are still
        // read.
        session_.attempt(ctx, [&] { go.adoptChild(readObject(child, ctx, path, depth + 1)); });
    }
}

void SceneReader::applyOverrides(const SceneJson& j, GameObject& root, const std::string& prefab,
                                 const LoadContext& at) {
    LoadContext ctx = at;
    ctx.field = "overrides";
    if (!j.is_array()) {
        problemAt(ctx, "\"overrides\" must be an array");
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        // applyOverride changes the object path, component and field, so each entry starts again
        // from the instance's context.
        ctx = at;
        ctx.field = "overrides[" + std::to_string(i) + "]";
        session_.attempt(ctx, [&] { applyOverride(j[i], root, prefab, ctx); });
    }
}

void SceneReader::applyOverride(const SceneJson& j, GameObject& root, const std::string& prefab,
                                LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.fail("an override must be an object, found " + detail::shortText(j));
    }
    // One unknown key rejects the whole override before anything is changed.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!kOverrideKeys.count(it.key())) {
            ctx.fail(
                "unknown key '" + it.key() +
                "' in an override (it takes \"path\", \"component\", \"field\" and \"value\")");
        }
    }
    std::string path = j.contains("path") ? detail::readText(j["path"], ctx) : "";
    std::string component = j.contains("component") ? detail::readText(j["component"], ctx) : "";
    if (!j.contains("field") || !j["field"].is_string()) {
        ctx.fail("an override needs a \"field\" text");
    }
    if (!j.contains("value")) {
        ctx.fail("an override needs a \"value\"");
    }
    // Messages so far name the entry, such as 'overrides[2]' for the third; from here they name
    // the field being overridden.
    ctx.field = j["field"].get<std::string>();
    // An empty or absent path means the instance's root; other paths start below it, without the
    // root's name.
    GameObject* target = path.empty() ? &root : root.findChild(path);
    if (!target) {
        ctx.fail("no object '" + path + "' in prefab '" + prefab + "'");
    }
    if (!path.empty()) {
        ctx.objectPath = joinPath(ctx.objectPath, path);
    }
    // With no component named, the override addresses the object itself, where "active" and
    // "transform" are accepted. A transform value changes just the keys it contains.
    if (component.empty()) {
        applyObjectField(ctx.field, j["value"], *target, ctx);
        return;
    }
    ctx.component = component;
    const ComponentType* type = ComponentRegistry::find(component);
    if (!type) {
        ctx.fail("unknown component type '" + component + "'");
    }
    Component* c = detail::findComponentByTypeName(*target, component);
    if (!c) {
        ctx.fail("the object has no component " + component);
    }
    applyField(*type, *c, ctx.field, j["value"], ctx);
}

void SceneReader::applyObjectField(const std::string& field, const SceneJson& value, GameObject& go,
                                   LoadContext& ctx) {
    if (field == "active") {
        readActive(value, go, ctx);
    } else if (field == "transform") {
        readTransform(value, go.transform(), ctx);
    } else {
        ctx.fail("unknown object field (a component's field needs \"component\")");
    }
}

void SceneReader::applyField(const ComponentType& type, Component& c, const std::string& field,
                             const SceneJson& value, LoadContext& ctx) {
    ctx.field = field;
    ctx.owner = &c;
    ctx.ownerField = field;
    // When an override sets a reference that the prefab has already set, the earlier one is still
    // waiting in the session. It is dropped before the new value is read; otherwise it would also
    // run in resolve and could write into replaced storage.
    session_.supersede(&c, field);
    try {
        // "enabled" is handled ahead of the registered fields, so a registered field of that name
        // would not be reached.
        if (field == "enabled") {
            c.enabled(detail::readBool(value, ctx));
            return;
        }
        auto f = type.fields.find(field);
        if (f == type.fields.end()) {
            ctx.fail("unknown field");
        }
        f->second(type.self(c), value, ctx);
    } catch (...) {
        // What the failed value left for later points into storage that is gone or stale.
        session_.supersede(&c, field);
        // Passed on so that the caller's attempt records the problem and continues with the next
        // field.
        throw;
    }
}

const SceneJson& SceneReader::document(const std::string& file) {
    // Slots own their documents through pointers, so the returned reference stays valid while
    // nested prefabs add more. If parsing throws, the slot stays empty and a later use tries
    // again.
    auto& slot = documents_[fileKey(file)];
    if (!slot) {
        slot = std::make_unique<SceneJson>(parseFile(file));
    }
    return *slot;
}

std::string SceneReader::cycleText(const std::string& file, const std::string& prefab) const {
    std::string text;
    bool inCycle = false;
    // Entries before the repeated file are left out. With A, B and C being expanded and C naming
    // B, A is skipped and the text is "B -> C -> B".
    for (const auto& e : expanding_) {
        inCycle = inCycle || e.file == file;
        if (inCycle) {
            text += e.prefab + " -> ";
        }
    }
    return text + prefab;
}

}  // namespace engine
