/*
 * Turns a resource path into a loaded object by trying the extensions registered for its type,
 * passing the first file found to that type's loader and caching the result. Single and folder
 * loads both go through loadAny, so they share one cache entry per type and path. The cache holds
 * a strong reference, so a resource stays in memory until it is unloaded here and its last outside
 * holder lets go.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader loader;
};

// Built on first call, so a loader can be added during static initialization of another file
// without depending on the order.
std::map<std::type_index, LoaderEntry>& loaders() {
    static std::map<std::type_index, LoaderEntry> map = [] {
        std::map<std::type_index, LoaderEntry> m;
        // The empty extension comes last and matches the path exactly as given: "notes" tries
        // "notes.json" through "notes.xml" before a file called just "notes".
        m[typeid(TextAsset)] = {{".json", ".txt", ".bytes", ".csv", ".xml", ""},
                                [](const std::string& file) -> std::shared_ptr<void> {
                                    auto asset = std::make_shared<TextAsset>();
                                    asset->name = fs::path(file).stem().string();
                                    if (!ReadWholeFile(file, asset->text)) {
                                        return nullptr;
                                    }
                                    return asset;
                                }};
        return m;
    }();
    return map;
}

struct Cache {
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> items;
};
Cache& cache() {
    return StaticSlot<Cache>::get();
}
}  // namespace

void Resources::addLoader(std::type_index type, std::vector<std::string> extensions,
                          Loader loader) {
    loaders()[type] = {std::move(extensions), std::move(loader)};
}

std::string Resources::root() {
    return Application::dataPath() + "/resources";
}

// The first extension with a regular file wins. The error_code overload makes a file system error
// count as not found instead of throwing.
std::string Resources::resolve(std::type_index type, const std::string& path) {
    auto it = loaders().find(type);
    if (it == loaders().end()) {
        return "";
    }
    for (const auto& ext : it->second.extensions) {
        std::string file = root() + "/" + path + ext;
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) {
            return file;
        }
    }
    return "";
}

std::shared_ptr<void> Resources::loadAny(std::type_index type, const std::string& path,
                                         bool reportMissing) {
    auto key = std::make_pair(type, path);
    auto& items = cache().items;
    // Only successes are cached, so a missing or unreadable resource is searched for again, and
    // may be logged again, on each call.
    if (auto hit = items.find(key); hit != items.end()) {
        return hit->second;
    }
    auto it = loaders().find(type);
    if (it == loaders().end()) {
        Debug::LogError(std::string("No loader for resources of type ") + type.name());
        return nullptr;
    }
    std::string file = resolve(type, path);
    if (file.empty()) {
        if (reportMissing) {
            Debug::LogError("Resource not found: " + path + " (in " + root() + ")");
        }
        return nullptr;
    }
    std::shared_ptr<void> loaded;
    try {
        loaded = it->second.loader(file);
    } catch (const std::exception& e) {
        Debug::LogError("Resource " + file + " could not be read: " + e.what());
        return nullptr;
    }
    if (!loaded) {
        // The loader has said what was wrong.
        return nullptr;
    }
    items[key] = loaded;
    return loaded;
}

std::vector<std::pair<std::string, std::shared_ptr<void>>> Resources::loadAllAny(
    std::type_index type, const std::string& folder) {
    std::vector<std::pair<std::string, std::shared_ptr<void>>> out;
    auto it = loaders().find(type);
    std::error_code ec;
    fs::path dir = fs::path(root()) / folder;
    if (it == loaders().end() || !fs::is_directory(dir, ec)) {
        return out;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::string ext = entry.path().extension().string();
        for (const auto& accepted : it->second.extensions) {
            // The empty extension is skipped here, so files without one are not listed, though
            // loadAny can still find them by path.
            if (!accepted.empty() && ext == accepted) {
                names.push_back(entry.path().stem().string());
            }
        }
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        // The result carries the bare name while the cache key has the folder: "fox.png" in
        // "sprites" is returned as "fox" and cached as "sprites/fox".
        if (auto res = loadAny(type, folder + "/" + name, true)) {
            out.push_back({name, res});
        }
    }
    return out;
}

void Resources::Unload(const std::string& path) {
    std::erase_if(cache().items, [&](const auto& kv) { return kv.first.second == path; });
}

void Resources::UnloadAll() {
    cache().items.clear();
}

size_t Resources::UnloadUnused() {
    auto& items = cache().items;
    size_t forgotten = 0;
    // Forgetting one resource can leave another held only by the cache (a sprite holds its
    // texture), so go round until a pass forgets nothing.
    for (size_t pass = 1; pass > 0; forgotten += pass) {
        // A count of 1 is the cache's own reference. If B is visited before A, which holds it, the
        // passes forget A, then B, then nothing, and 2 is returned; the starting value of 1 only
        // lets the loop begin and is never added.
        pass = std::erase_if(items, [](const auto& kv) { return kv.second.use_count() == 1; });
    }
    return forgotten;
}

}  // namespace engine
