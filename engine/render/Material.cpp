/*
 * Keeps a shader together with the float values set over its defaults, and builds such a pair from
 * a JSON file. The shader pointer is never left null by the constructors or the setter shown here,
 * and the property lookups depend on that, since they fall through to the shader without a check.
 */
#include "engine/render/Material.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"

namespace engine {

Material::Material() : Material(Shader::defaultShader()) {}

Material::Material(std::shared_ptr<Shader> shader)
    : shader_(shader ? std::move(shader) : Shader::defaultShader()) {
    // Reads the member, because the parameter may already have been moved from.
    name = shader_->name();
}

void Material::shader(std::shared_ptr<Shader> value) {
    shader_ = value ? std::move(value) : Shader::defaultShader();
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : shader_->defaultFloat(property);
}

bool Material::HasProperty(const std::string& property) const {
    // A value that was set counts even if the shader does not know the property.
    return floats_.count(property) > 0 || shader_->HasProperty(property);
}

// Failures in reading, parsing or converting a value all throw and meet in the one catch below, so
// a half-filled material is never returned.
std::shared_ptr<Material> Material::FromFile(const std::string& file) {
    nlohmann::json j;
    try {
        std::string text;
        if (!ReadWholeFile(file, text)) {
            throw std::runtime_error("cannot be read");
        }
        j = nlohmann::json::parse(text);
        if (!j.is_object()) {
            throw std::runtime_error("expected a JSON object");
        }
        auto material = std::make_shared<Material>();
        // Replaces the shader's name, which the constructor put there.
        material->name = std::filesystem::path(file).stem().string();
        if (j.contains("shader")) {
            std::string shaderName = j["shader"].get<std::string>();
            auto shader = Shader::Find(shaderName);
            if (!shader) {
                Debug::LogError("Material " + file + ": unknown shader '" + shaderName +
                                "', using Sprites/Default");
            }
            // A null from the failed lookup is turned into the default shader by the setter.
            material->shader(shader);
        }
        if (j.contains("floats")) {
            for (auto& [key, value] : j["floats"].items()) {
                material->SetFloat(key, value.get<float>());
            }
        }
        if (j.contains("color")) {
            const auto& c = j["color"];
            // Channels left out count as 1, so {"r": 0.5} gives (0.5, 1, 1, 1).
            material->color = {c.value("r", 1.0f), c.value("g", 1.0f), c.value("b", 1.0f),
                               c.value("a", 1.0f)};
        }
        return material;
    } catch (const std::exception& e) {
        Debug::LogError("Material " + file + " could not be read: " + e.what());
        return nullptr;
    }
}

}  // namespace engine
