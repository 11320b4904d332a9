#include "src/common/ProductSettings.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace NuvUtils {
namespace {
struct Store {
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
    std::map<std::string, std::optional<std::string>> overrides;
};

std::mutex& storeMutex() {
    static std::mutex m;
    return m;
}

// Under storeMutex.
Store& store() {
    static Store* s = nullptr;
    if (!s) {
        s = new Store();
        engine::Statics::registerReset([] {
            std::lock_guard lock(storeMutex());
            delete s;
            s = nullptr;
        });
    }
    if (!s->loaded) {
        s->loaded = true;
        std::string text;
        std::string path = ProductSettings::FilePath();
        if (engine::ReadWholeFile(path, text)) {
            auto parsed = nlohmann::json::parse(text, nullptr, false);
            if (parsed.is_object()) {
                s->values = std::move(parsed);
            } else {
                engine::Debug::LogError("Product settings " + path + " are not a JSON object");
            }
        }
    }
    return *s;
}
}  // namespace

std::string ProductSettings::FilePath() {
    return engine::Application::dataPath() + "/settings.json";
}

std::optional<std::string> ProductSettings::GetString(const std::string& key) {
    std::lock_guard lock(storeMutex());
    Store& s = store();
    if (auto it = s.overrides.find(key); it != s.overrides.end()) {
        return it->second;
    }
    auto it = s.values.find(key);
    if (it == s.values.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<double> ProductSettings::GetNumber(const std::string& key) {
    std::lock_guard lock(storeMutex());
    Store& s = store();
    double value = 0;
    if (auto it = s.overrides.find(key); it != s.overrides.end()) {
        if (!it->second) {
            return std::nullopt;
        }
        char* end = nullptr;
        value = std::strtod(it->second->c_str(), &end);
        if (it->second->empty() || *end != '\0') {
            return std::nullopt;
        }
    } else {
        auto found = s.values.find(key);
        if (found == s.values.end() || !found->is_number()) {
            return std::nullopt;
        }
        value = found->get<double>();
    }
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::int64_t ProductSettings::GetCount(const std::string& key, std::int64_t fallback) {
    std::optional<double> value = GetNumber(key);
    // 2^63 itself does not fit.
    if (!value || *value < 0 || *value >= 9223372036854775808.0) {
        return fallback;
    }
    return static_cast<std::int64_t>(*value);
}

void ProductSettings::Override(const std::string& key, std::optional<std::string> value) {
    std::lock_guard lock(storeMutex());
    store().overrides[key] = std::move(value);
}

}  // namespace NuvUtils
