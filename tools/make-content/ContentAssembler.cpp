/*
 * Puts the content folder together in a staging folder: a copy of the tracked content, then the
 * generated assets, then the patched prefabs rewritten in place. Each failure is thrown as an
 * exception and ends the work before the old output is removed. Patching itself works on text
 * alone, so it can be used without any folders.
 */
#include "tools/make-content/ContentAssembler.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace makecontent {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + " cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing forces buffered bytes out, so a full disk shows up here; a file that could not be
    // opened fails the same test.
    if (!out.flush()) {
        throw std::runtime_error(file.string() + " cannot be written");
    }
}

// The object at a path of child names below a prefab's root ("" is the root itself).
ordered_json& findObject(ordered_json& root, const std::string& path, const std::string& source) {
    // A pointer, since it has to move down a level for each name and a reference cannot be
    // reseated.
    ordered_json* object = &root;
    std::istringstream parts(path);
    // "Characters/Left" first finds Characters among the root's children, then Left among the
    // children of that object. An empty path yields no names, so the root is returned. Among
    // siblings of the same name the first one wins.
    for (std::string name; std::getline(parts, name, '/');) {
        ordered_json* found = nullptr;
        if (object->contains("children") && (*object)["children"].is_array()) {
            for (auto& child : (*object)["children"]) {
                if (child.is_object() && child.value("name", "") == name) {
                    found = &child;
                    break;
                }
            }
        }
        if (!found) {
            throw std::runtime_error(source + ": no object '" + path + "'");
        }
        object = found;
    }
    return *object;
}

// Copies every file of the assets folder into the content being built; a file that the
// tracked content has too would make one of the two silently lost, so it is refused.
void copyAssets(const fs::path& assets, const fs::path& staging) {
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        // Folders are made only when a file needs them, so an empty assets folder is not carried
        // over.
        if (!entry.is_regular_file()) {
            continue;
        }
        fs::path rel = fs::relative(entry.path(), assets);
        fs::path target = staging / rel;
        // Staging already holds the tracked files at this point, which is what makes a clash
        // visible; copying the assets first would defeat the check.
        if (fs::exists(target)) {
            throw std::runtime_error(rel.string() +
                                     " is both tracked content and a generated asset");
        }
        fs::create_directories(target.parent_path());
        fs::copy_file(entry.path(), target);
    }
}

}  // namespace

std::string ContentAssembler::patchPrefab(const std::string& text, const PrefabPatch& patch,
                                          const std::string& source) {
    ordered_json doc;
    try {
        // The ordered JSON type keeps the keys in the order of the file, so a patched prefab still
        // reads like the tracked one.
        doc = ordered_json::parse(text);
    } catch (const ordered_json::exception& e) {
        throw std::runtime_error(source + ": not JSON: " + e.what());
    }
    // An exception at any sprite discards the whole document, so the caller never gets a partly
    // patched text.
    for (const auto& [path, sprite] : patch.sprites) {
        ordered_json& object = findObject(doc, path, source);
        ordered_json* renderer = nullptr;
        if (object.contains("components") && object["components"].is_array()) {
            for (auto& component : object["components"]) {
                // Only the first SpriteRenderer of an object is considered.
                if (component.is_object() && component.value("type", "") == "SpriteRenderer") {
                    renderer = &component;
                    break;
                }
            }
        }
        if (!renderer) {
            throw std::runtime_error(source + ": object '" + path + "' has no SpriteRenderer");
        }
        // A tracked picture and a generated one for the same renderer would be two sources of
        // truth; the tracked prefab must leave the field to the generator.
        if (renderer->contains("sprite")) {
            throw std::runtime_error(source + ": the SpriteRenderer of '" + path +
                                     "' already has a sprite");
        }
        (*renderer)["sprite"] = {{"asset", sprite}};
    }
    // The text is written anew with an indent of two, so the spacing of the input is not kept.
    return doc.dump(2) + "\n";
}

void ContentAssembler::assemble(const Manifest& manifest, const fs::path& tracked,
                                const fs::path& assets, const fs::path& out) {
    if (!fs::is_directory(tracked)) {
        throw std::runtime_error(tracked.string() + " is not a folder");
    }
    if (!fs::is_directory(assets)) {
        throw std::runtime_error(assets.string() + " is not a folder (make the assets first)");
    }
    // An output of build/content is staged in build/content.partial, in the same parent folder, so
    // that the last step can be a plain rename.
    fs::path staging = out.string() + ".partial";
    // A run that failed leaves its staging folder behind; its files would otherwise be taken for
    // clashes or end up in the result.
    fs::remove_all(staging);
    fs::create_directories(staging.parent_path());
    fs::copy(tracked, staging, fs::copy_options::recursive);
    copyAssets(assets, staging);
    for (const PrefabPatch& patch : manifest.prefabs) {
        fs::path file = staging / "resources" / (patch.prefab + ".json");
        std::string source = "resources/" + patch.prefab + ".json";
        if (!fs::is_regular_file(file)) {
            throw std::runtime_error(source + " is not in " + tracked.string());
        }
        // Reads and writes the staged copy, never the tracked file. A second patch for the same
        // prefab therefore builds on the first, and is refused if it names the same object again.
        writeFile(file, patchPrefab(readFile(file), patch, source));
    }
    // A rename cannot replace a folder that has files in it, so the old output has to go first.
    fs::remove_all(out);
    fs::rename(staging, out);
}

}  // namespace makecontent
