#pragma once

#include <cstdint>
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
    // The number value of `key` (a JSON number, or a text override that reads as one); none when
    // missing or not a finite number.
    static std::optional<double> GetNumber(const std::string& key);
    // A count or size setting: the number of `key` when it is a non-negative number that fits,
    // cut to a whole number; `fallback` otherwise.
    static std::int64_t GetCount(const std::string& key, std::int64_t fallback);
    // Replaces the value of `key` for this run (nullopt: as if missing). Cleared by a reset of
    // class-wide state.
    static void Override(const std::string& key, std::optional<std::string> value);
    // Whether the settings file was found (it is read on first use).
    static bool Found();
    // Path of the settings file: the content folder followed by "/settings.json".
    static std::string FilePath();
};

}  // namespace NuvUtils
