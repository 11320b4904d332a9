#pragma once

#include <functional>
#include <string>

namespace NuvUtils::Data {

// The product's save-file folder and settings-file name. The product configuration supplies
// them when it is created, so that persistence does not depend on the shell.
class ProductFileNames {
  public:
    // Answers one of the names as it is now.
    using Source = std::function<std::string()>;
    // The value of a name nobody supplied, as an unfilled product value reads.
    static constexpr const char* UNDEFINED = "UNDEFINED";

    // Sets where both names are read (until the next reset of class-wide state).
    static void provide(Source saveFileFolder, Source settingsFile);
    // The folder of the save files; "UNDEFINED" while nobody supplied it.
    static std::string SaveFileFolderName();
    // The name of the settings document; "UNDEFINED" while nobody supplied it.
    static std::string SettingsFileName();
};

}  // namespace NuvUtils::Data
