#include "src/shell/LoadingScreenTextConfig.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "src/common/Errors.h"

namespace NuvUtils {

namespace {
using nlohmann::json;

[[noreturn]] void badValue(const char* key, const json& value) {
    throw FormatError(std::string("Invalid value for ") + key + ": " + value.dump());
}

float readFloat(const json& parent, const char* key) {
    const json& v = parent.at(key);
    if (!v.is_number()) {
        badValue(key, v);
    }
    return v.get<float>();
}

int readInt(const json& parent, const char* key) {
    const json& v = parent.at(key);
    if (!v.is_number_integer() || v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX) {
        badValue(key, v);
    }
    return static_cast<int>(v.get<int64_t>());
}

std::string readText(const json& parent, const char* key) {
    const json& v = parent.at(key);
    if (!v.is_string()) {
        badValue(key, v);
    }
    return v.get<std::string>();
}

// A record of float members; members it does not name are 0, as in a freshly read record.
const json& readObject(const json& parent, const char* key) {
    const json& v = parent.at(key);
    if (!v.is_object()) {
        badValue(key, v);
    }
    return v;
}

float member(const json& object, const char* key) {
    return object.contains(key) ? readFloat(object, key) : 0.0f;
}
}  // namespace

LoadingScreenTextConfig LoadingScreenTextConfig::FromJson(const std::string& text) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        throw FormatError("The text is not a JSON object");
    }
    LoadingScreenTextConfig config;
    if (root.contains("Text")) {
        config.Text = readText(root, "Text");
    }
    if (root.contains("Position")) {
        const json& p = readObject(root, "Position");
        config.Position = {member(p, "x"), member(p, "y"), member(p, "z")};
    }
    if (root.contains("FontSize")) {
        config.FontSize = readInt(root, "FontSize");
    }
    if (root.contains("Width")) {
        config.Width = readFloat(root, "Width");
    }
    if (root.contains("Height")) {
        config.Height = readFloat(root, "Height");
    }
    if (root.contains("TextColor")) {
        const json& c = readObject(root, "TextColor");
        config.TextColor = {member(c, "r"), member(c, "g"), member(c, "b"), member(c, "a")};
    }
    if (root.contains("SortingOrder")) {
        config.SortingOrder = readInt(root, "SortingOrder");
    }
    if (root.contains("TextAlignment")) {
        config.TextAlignment = readText(root, "TextAlignment");
    }
    if (std::optional<engine::TextAlignment> parsed =
            engine::ParseTextAlignment(config.TextAlignment)) {
        config.alignment = *parsed;
    } else {
        engine::Debug::LogWarning("Invalid TextAlignment value, defaulting to Center");
        config.alignment = engine::TextAlignment::Center;
        config.TextAlignment = "Center";
    }
    return config;
}

std::string LoadingScreenTextConfig::ToJson() const {
    nlohmann::ordered_json j;
    j["Text"] = Text;
    j["Position"] = {{"x", Position.x}, {"y", Position.y}, {"z", Position.z}};
    j["FontSize"] = FontSize;
    j["Width"] = Width;
    j["Height"] = Height;
    j["TextColor"] = {
        {"r", TextColor.r}, {"g", TextColor.g}, {"b", TextColor.b}, {"a", TextColor.a}};
    j["SortingOrder"] = SortingOrder;
    j["TextAlignment"] = TextAlignment;
    return j.dump();
}

LoadingScreenTextConfig LoadingScreenTextConfig::GetConfig() {
    auto asset = engine::Resources::TryLoad<engine::TextAsset>(RESOURCE);
    if (!asset) {
        LoadingScreenTextConfig defaults;
        engine::Debug::Log(std::string(RESOURCE) +
                           " not found, using the defaults: " + defaults.ToJson());
        return defaults;
    }
    try {
        return FromJson(asset->text);
    } catch (const FormatError& e) {
        engine::Debug::LogError(std::string("Could not read ") + RESOURCE +
                                ", using the defaults: " + e.what());
    }
    return LoadingScreenTextConfig();
}

}  // namespace NuvUtils
