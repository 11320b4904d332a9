/*
 * Keeps the shaders by name in one shared table and reads further ones from JSON files. The table
 * starts with the two built-in shaders; lookups try it first and then the resources, storing what
 * they find there. Registering writes to the same table, so a registered shader takes precedence
 * over a resource of its name.
 */
#include "engine/render/Shader.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
struct ShaderTable {
    std::map<std::string, std::shared_ptr<Shader>> byName;
    ShaderTable() {
        for (auto s :
             {std::make_shared<Shader>("Sprites/Default", ShaderProgram::Default),
              std::make_shared<Shader>("Sprites/Grayscale", ShaderProgram::Grayscale,
                                       std::map<std::string, float>{{kEffectAmount, 1.0f}})}) {
            byName[s->name()] = s;
        }
    }
};
ShaderTable& table() {
    return StaticSlot<ShaderTable>::get();
}
}  // namespace

Shader::Shader(std::string name, ShaderProgram program, std::map<std::string, float> defaults)
    : name_(std::move(name)), program_(program), defaults_(std::move(defaults)) {}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& byName = table().byName;
    if (auto it = byName.find(name); it != byName.end()) {
        return it->second;
    }
    // Content shaders are resources named like the shader; silent when there is none.
    auto fromContent = Resources::TryLoad<Shader>(name);
    // Only hits are stored, so a name that was missing is looked for again on the next call and
    // can be found once its resource exists.
    if (fromContent) {
        byName[name] = fromContent;
    }
    return fromContent;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (shader) {
        table().byName[shader->name()] = std::move(shader);
    }
}

std::shared_ptr<Shader> Shader::defaultShader() {
    // at() finds its entry because the table's constructor adds it and nothing here removes
    // entries; Register can replace it, but not with null.
    return table().byName.at("Sprites/Default");
}

std::shared_ptr<Shader> Shader::FromFile(const std::string& file, const std::string& name) {
    // An unreadable file, malformed JSON, an unknown program and a property that isn't a number
    // all throw, so they end in the one error below.
    try {
        std::string text;
        if (!ReadWholeFile(file, text)) {
            throw std::runtime_error("cannot be read");
        }
        auto j = nlohmann::json::parse(text);
        std::string program = j.value("program", std::string("default"));
        ShaderProgram p;
        std::map<std::string, float> defaults;
        if (program == "default") {
            p = ShaderProgram::Default;
        } else if (program == "grayscale") {
            p = ShaderProgram::Grayscale;
            defaults[kEffectAmount] = 1.0f;
        } else {
            throw std::runtime_error("unknown program '" + program + "'");
        }
        // Runs after the program's own defaults are set, so the file's values win: a grayscale
        // file giving "_EffectAmount" as 0.5 ends with 0.5, one without it keeps 1.
        if (j.contains("properties")) {
            for (auto& [key, value] : j["properties"].items()) {
                defaults[key] = value.get<float>();
            }
        }
        return std::make_shared<Shader>(name, p, std::move(defaults));
    } catch (const std::exception& e) {
        Debug::LogError("Shader " + file + " could not be read: " + e.what());
        return nullptr;
    }
}

float Shader::defaultFloat(const std::string& property) const {
    auto it = defaults_.find(property);
    return it == defaults_.end() ? 0.0f : it->second;
}

}  // namespace engine
