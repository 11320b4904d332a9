/*
 * Holds preferences as one JSON object in memory, read from the file on first access and written
 * back only by Save. Every accessor goes through store(), which triggers that load. The getters
 * check the stored JSON type and fall back to the default when it doesn't match.
 */
#include "engine/core/Preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
using nlohmann::json;

struct Store {
    bool loaded = false;
    std::string path;
    // Starts as an object, not json's default null, so an untouched store saves as {} and loads
    // back without being taken for corrupt.
    json values = json::object();
};

void load(Store& s) {
    // Set before the early returns, so a missing or corrupt file is not read again on the next
    // access.
    s.loaded = true;
    s.path = Preferences::filePath();
    RemoveStaleTemporaries(s.path);
    std::string text;
    if (!ReadWholeFile(s.path, text)) {
        return;  // first run: nothing stored yet
    }
    std::string problem;
    try {
        // Parsed into a local first, so s.values stays an empty object if parsing throws or
        // yields, say, an array.
        json parsed = json::parse(text);
        if (parsed.is_object()) {
            s.values = std::move(parsed);
            return;
        }
        problem = "not a JSON object";
    } catch (const json::exception& e) {
        problem = e.what();
    }
    std::error_code ec;
    // Moves the bad file aside before a later Save writes to the same path.
    std::filesystem::rename(s.path, s.path + ".corrupt", ec);
    Debug::LogError("Preferences file " + s.path + " is corrupt (" + problem +
                    "); starting empty, the old file is kept as " + s.path + ".corrupt");
}

Store& store() {
    auto& s = StaticSlot<Store>::get();
    if (!s.loaded) {
        load(s);
    }
    return s;
}
}  // namespace

std::string Preferences::filePath() { return Application::persistentDataPath() + "/prefs.json"; }

int Preferences::GetInt(const std::string& key, int defaultValue) {
    auto& v = store().values;
    auto it = v.find(key);
    return (it != v.end() && it->is_number_integer()) ? it->get<int>() : defaultValue;
}
void Preferences::SetInt(const std::string& key, int value) { store().values[key] = value; }

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    auto& v = store().values;
    auto it = v.find(key);
    // A value stored by SetInt is not a JSON float, so reading it here returns the default;
    // likewise GetInt ignores values from SetFloat.
    return (it != v.end() && it->is_number_float()) ? it->get<float>() : defaultValue;
}
void Preferences::SetFloat(const std::string& key, float value) {
    store().values[key] = static_cast<double>(value);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    auto& v = store().values;
    auto it = v.find(key);
    return (it != v.end() && it->is_string()) ? it->get<std::string>() : defaultValue;
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    store().values[key] = value;
}

bool Preferences::HasKey(const std::string& key) { return store().values.contains(key); }
void Preferences::DeleteKey(const std::string& key) { store().values.erase(key); }
void Preferences::DeleteAll() { store().values = json::object(); }

bool Preferences::Save() {
    auto& s = store();
    std::string error;
    if (!WriteFileAtomically(s.path, s.values.dump(), &error)) {
        Debug::LogError("Preferences could not be saved: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
