/*
 * Reads the project's JSON settings into the struct with load, then passes identity and quality
 * levels on with apply. The two steps are separate, so load must come first for the file's values
 * to take effect.
 */
#include "engine/core/ProjectSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"

namespace engine {

bool ProjectSettings::load(const std::string& file) {
    std::string text;
    if (!ReadWholeFile(file, text)) {
        Debug::LogError("Project settings " + file + " cannot be read");
        return false;
    }
    try {
        auto j = nlohmann::json::parse(text);
        // Each member is its own fallback, so a key absent from the file keeps the current value.
        // A value of the wrong type, or a root that isn't an object, throws and ends in the catch
        // below.
        companyName = j.value("companyName", companyName);
        productName = j.value("productName", productName);
        version = j.value("version", version);
        sortingLayers = j.value("sortingLayers", sortingLayers);
        qualityLevels = j.value("qualityLevels", qualityLevels);
        defaultQuality = j.value("defaultQuality", defaultQuality);
        firstScene = j.value("firstScene", firstScene);
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError("Project settings " + file + " are malformed: " + e.what());
        return false;
    }
    return true;
}

void ProjectSettings::apply() const {
    Application::setIdentity(companyName, productName, version);
    QualitySettings::setNames(qualityLevels, defaultQuality);
}

}  // namespace engine
