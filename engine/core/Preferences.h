#pragma once

#include <string>

namespace engine {

// The platform's key/value preference store. Values live in memory until `Save`, which
// replaces one file in the persistent data folder atomically. A corrupt file is kept aside
// as "<file>.corrupt" and the store starts empty.
class Preferences {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to its file; returns false (and logs) when the file cannot be written.
    static bool Save();
    // Path of the store's file.
    static std::string filePath();
};

}  // namespace engine
