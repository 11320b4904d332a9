#pragma once

#include <optional>
#include <string>

namespace NuvUtils {

// The product's settings: values the product ships in content/settings.json (publisher hosts,
// cipher keys, ...), read once from the content folder on first use. Tests may override
// single values.
class ProductSettings {
  public:
    // The text value of `key`; empty when the file, the key or a text value is missing.
    static std::optional<std::string> GetString(const std::string& key);
    // Replaces the value of `key` for this run (nullopt: as if missing). Cleared by a reset of
    // class-wide state.
    static void Override(const std::string& key, std::optional<std::string> value);
    // Whether the settings file was found (it is read on first use).
    static bool Found();
    // Path of the settings file: the content folder followed by "/settings.json".
    static std::string FilePath();
};

}  // namespace NuvUtils
