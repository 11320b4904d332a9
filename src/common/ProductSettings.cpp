/*
 * Answers setting lookups from one lazily read JSON file, with overrides laid over its values.
 * GetString, GetNumber, Found and Override follow one path: take the mutex, let store() create and
 * load the shared state if needed, do their work, release the lock, and only then log a pending
 * load problem. GetCount builds on GetNumber and takes no lock itself, because the mutex is not
 * recursive.
 */
#include "src/common/ProductSettings.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace NuvUtils {
namespace {
struct Store {
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
    // An entry holding nullopt is not the same as no entry: it hides the file's value and makes
    // the key look missing.
    std::map<std::string, std::optional<std::string>> overrides;
    // Whether the file was there to read.
    bool found = false;
    // What went wrong reading the file, reported once the lock is released.
    std::string problem;
};

// A function-local static exists from its first use, so lookups made during static initialisation
// elsewhere still find a constructed mutex.
std::mutex& storeMutex() {
    static std::mutex m;
    return m;
}

// Reads the file into `s`; the text of the problem when it could not.
std::string load(Store& s) {
    std::string text;
    std::string path = ProductSettings::FilePath();
    if (!engine::ReadWholeFile(path, text)) {
        return {};  // said by the start-up, which knows it is the product running
    }
    s.found = true;
    // With exceptions turned off, broken JSON gives a discarded value. That is not an object
    // either, so the next check covers both syntax errors and files holding, say, an array.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        return "Product settings " + path + " are not a JSON object";
    }
    s.values = std::move(parsed);
    return {};
}

// Under storeMutex. The file is read on first use.
Store& store() {
    static Store* s = nullptr;
    if (!s) {
        s = new Store();
        // The reset takes the mutex itself, so it must not be run by code that already holds it.
        // Afterwards the next lookup builds a new store and reads the file again, without the old
        // overrides.
        engine::Statics::registerReset([] {
            std::lock_guard lock(storeMutex());
            delete s;
            s = nullptr;
        });
    }
    if (!s->loaded) {
        // Set before loading, so a missing or malformed file is not tried again on each lookup.
        s->loaded = true;
        s->problem = load(*s);
    }
    return *s;
}

// Logs a problem taken out of the store. Never under storeMutex: a logger may read settings.
void report(const std::string& problem) {
    if (!problem.empty()) {
        engine::Debug::LogError(problem);
    }
}
}  // namespace

std::string ProductSettings::FilePath() {
    return engine::Application::dataPath() + "/settings.json";
}

std::optional<std::string> ProductSettings::GetString(const std::string& key) {
    std::optional<std::string> value;
    std::string problem;
    {
        std::lock_guard lock(storeMutex());
        Store& s = store();
        // Taking the text out empties it in the store, so one failed load is logged once, by
        // whichever call comes first.
        problem = std::exchange(s.problem, {});
        if (auto it = s.overrides.find(key); it != s.overrides.end()) {
            value = it->second;
        } else if (auto found = s.values.find(key); found != s.values.end() && found->is_string()) {
            value = found->get<std::string>();
        }
    }
    report(problem);
    return value;
}

bool ProductSettings::Found() {
    std::string problem;
    bool found = false;
    {
        std::lock_guard lock(storeMutex());
        Store& s = store();
        problem = std::exchange(s.problem, {});
        found = s.found;
    }
    report(problem);
    return found;
}

std::optional<double> ProductSettings::GetNumber(const std::string& key) {
    std::optional<double> value;
    std::string problem;
    {
        std::lock_guard lock(storeMutex());
        Store& s = store();
        problem = std::exchange(s.problem, {});
        if (auto it = s.overrides.find(key); it != s.overrides.end()) {
            // Empty text is ruled out first: strtod would consume nothing, end would already point
            // at the terminator, and the result would be 0.
            if (it->second && !it->second->empty()) {
                char* end = nullptr;
                double parsed = std::strtod(it->second->c_str(), &end);
                // The whole text must be consumed: "12" is accepted, while "12px" stops at the p
                // and gives no value.
                if (*end == '\0') {
                    value = parsed;
                }
            }
        } else if (auto found = s.values.find(key); found != s.values.end() && found->is_number()) {
            value = found->get<double>();
        }
    }
    report(problem);
    // strtod also accepts "inf" and "nan", so overrides can bring in values that JSON numbers
    // cannot express.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::int64_t ProductSettings::GetCount(const std::string& key, std::int64_t fallback) {
    std::optional<double> value = GetNumber(key);
    // 2^63 itself does not fit.
    if (!value || *value < 0 || *value >= 9223372036854775808.0) {
        return fallback;
    }
    // The cast drops the fraction, so 3.9 gives 3. The range check above must come first, as
    // converting a double that does not fit is undefined.
    return static_cast<std::int64_t>(*value);
}

void ProductSettings::Override(const std::string& key, std::optional<std::string> value) {
    std::string problem;
    {
        std::lock_guard lock(storeMutex());
        Store& s = store();
        problem = std::exchange(s.problem, {});
        s.overrides[key] = std::move(value);
    }
    report(problem);
}

}  // namespace NuvUtils
