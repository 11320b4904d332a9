#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneReader.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Prefab files being read on this thread. A prefab field ({"prefab": ...}) loads its prefab
// while the file that names it is read, so a prefab that names itself that way, directly or
// through others, would load for ever.
std::vector<std::string>& prefabsLoading() {
    static thread_local std::vector<std::string> files;
    return files;
}

std::string sameFile(const std::string& file) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(file, ec);
    return ec ? file : canonical.string();
}

// Only objects with components, children or a prefab of their own are prefabs; other JSON
// resources (configurations, metadata) are not the linter's to check.
bool looksLikePrefab(const SceneJson& doc) {
    return doc.is_object() && (doc.contains("components") || doc.contains("children") ||
                               (doc.contains("prefab") && doc["prefab"].is_string()));
}
}  // namespace

void SceneFile::loadInto(Scene& scene, const std::string& file) {
    auto roots = SceneReader(file).readScene();
    for (auto& root : roots) {
        scene.adoptRoot(std::move(root));
    }
}

std::unique_ptr<Prefab> SceneFile::loadPrefab(const std::string& file) {
    auto& loading = prefabsLoading();
    std::string key = sameFile(file);
    if (std::find(loading.begin(), loading.end(), key) != loading.end()) {
        throw SceneFileError(file + ": a prefab field leads back to this prefab while it loads");
    }
    loading.push_back(key);
    std::unique_ptr<GameObject> root;
    try {
        root = SceneReader(file).readPrefab();
    } catch (...) {
        loading.pop_back();
        throw;
    }
    loading.pop_back();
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
    // A broken prefab shows in its own file and in every file that uses it: say it once.
    std::set<std::string> seen;
    auto report = [&](const std::string& problem) {
        if (seen.insert(problem).second) {
            problems.push_back(problem);
        }
    };
    auto check = [&](const fs::path& dir, bool prefabs) {
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) {
            return;
        }
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path().string());
            }
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            try {
                if (!prefabs) {
                    Scene scratch("lint");
                    loadInto(scratch, file);
                    // The scratch scene was never loaded: its objects go without callbacks.
                } else if (looksLikePrefab(SceneReader::parseFile(file))) {
                    loadPrefab(file);
                }
            } catch (const SceneFileError& e) {
                for (const auto& p : e.problems()) {
                    report(p);
                }
            } catch (const std::exception& e) {
                report(file + ": " + e.what());
            }
        }
    };
    check(fs::path(contentFolder) / "scenes", false);
    check(fs::path(contentFolder) / "resources", true);
    return problems;
}

}  // namespace engine
