#pragma once

#include <string>
#include <vector>

namespace engine {

// Named quality levels of the project settings and the one in use.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static void setNames(std::vector<std::string> names, int defaultLevel);
    static int GetQualityLevel();
    // Selects a level; an index outside the list is clamped to it.
    static void SetQualityLevel(int level);
};

}  // namespace engine
