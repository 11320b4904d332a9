#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// A text resource (JSON, plain text or bytes).
struct TextAsset {
    std::string name;
    std::string text;  // the file's bytes
};

// Packaged resources under "<content>/resources", loaded by path without extension
// ("sprites/fox", "prefabs/LoadingScreen"). Each resource type has a loader that knows
// its file extensions; modules add theirs. Loaded resources are cached until unloaded.
class Resources {
  public:
    // Builds a resource of one type from the full path of a file that exists.
    using Loader = std::function<std::shared_ptr<void>(const std::string& file)>;

    // Adds the loader of a type: the extensions it accepts, in order of preference
    // (".png"). Loaders are code and survive resets.
    static void addLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    template <typename T>
    static void addLoader(std::vector<std::string> extensions,
                          std::function<std::shared_ptr<T>(const std::string&)> loader) {
        addLoader(
            typeid(T), std::move(extensions),
            [loader](const std::string& file) -> std::shared_ptr<void> { return loader(file); });
    }

    // Loads (or returns the cached) resource; null with one error on the log console when
    // it is missing or cannot be read.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(loadAny(typeid(T), path, true));
    }
    // Like Load, but silent when the resource is missing.
    template <typename T>
    static std::shared_ptr<T> TryLoad(const std::string& path) {
        return std::static_pointer_cast<T>(loadAny(typeid(T), path, false));
    }
    // Every resource of a type in a folder (for example the sprites of an atlas), by name.
    template <typename T>
    static std::vector<std::pair<std::string, std::shared_ptr<T>>> LoadAll(
        const std::string& folder) {
        std::vector<std::pair<std::string, std::shared_ptr<T>>> out;
        for (auto& [name, res] : loadAllAny(typeid(T), folder)) {
            out.push_back({name, std::static_pointer_cast<T>(res)});
        }
        return out;
    }
    // Full path of a resource file, or "" when none exists for the type.
    static std::string resolve(std::type_index type, const std::string& path);
    // Forgets a cached resource (all types) or every cached resource.
    static void Unload(const std::string& path);
    static void UnloadAll();
    // Forgets every cached resource nothing else holds any more (a sprite's texture goes
    // with the last sprite); the scene manager calls it once a new scene is built, so a
    // scene's pictures do not outlive it. Returns how many were forgotten.
    static size_t UnloadUnused();
    // The resources folder.
    static std::string root();

    static std::shared_ptr<void> loadAny(std::type_index type, const std::string& path,
                                         bool reportMissing);
    static std::vector<std::pair<std::string, std::shared_ptr<void>>> loadAllAny(
        std::type_index type, const std::string& folder);
};

}  // namespace engine
