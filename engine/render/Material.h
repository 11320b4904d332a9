#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace engine {

// A shader with values for its float parameters. Renderers share materials; a renderer's own
// copy (Renderer::material()) lets one sprite change its parameters alone.
class Material {
  public:
    // A material of the default sprite shader.
    Material();
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& other) = default;

    // Reads a material resource: {"shader": "Sprites/Grayscale", "floats": {"_EffectAmount": 1}}.
    // An unknown shader name is reported and the default shader is used; an unreadable file
    // gives one error and null.
    static std::shared_ptr<Material> FromFile(const std::string& file);

    std::string name;
    // Multiplies the renderer's colour.
    Color color = Color::white();

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void shader(std::shared_ptr<Shader> value);
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // The value set, else the shader's default, else 0.
    float GetFloat(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

  private:
    std::shared_ptr<Shader> shader_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
