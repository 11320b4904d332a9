#pragma once

#include <string>
#include <vector>

namespace engine {

// The project's settings from "<content>/project.json": identity, sorting layers, quality
// levels, the first scene.
struct ProjectSettings {
    std::string companyName = "company";
    std::string productName = "product";
    std::string version = "0.0.0";
    std::vector<std::string> sortingLayers{"Default"};
    std::vector<std::string> qualityLevels{"Low", "Medium", "High"};
    int defaultQuality = 2;
    std::string firstScene;

    // Reads the file; returns false and logs one error naming the file when it is missing or
    // malformed (the defaults stay).
    bool load(const std::string& file);
    // Hands identity and quality levels to the application.
    void apply() const;
};

}  // namespace engine
