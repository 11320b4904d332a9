#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

// What a shader does to a sprite's colours; both backends implement every program.
enum class ShaderProgram {
    Default,    // texture colour times the tint
    Grayscale,  // blends the texture colour towards grey by "_EffectAmount" (0 own, 1 grey)
};

// A named drawing program with its float parameters and their defaults. The engine knows
// "Sprites/Default" and "Sprites/Grayscale"; content adds more names as resources
// ("<name>.shader": {"program": "grayscale", "properties": {"_EffectAmount": 1}}).
class Shader {
  public:
    Shader(std::string name, ShaderProgram program, std::map<std::string, float> defaults = {});

    // The shader of this name, or null when nothing of that name exists.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Makes a shader findable by its name (replaces one of the same name).
    static void Register(std::shared_ptr<Shader> shader);
    // The shader sprites use when they have no material.
    static std::shared_ptr<Shader> defaultShader();
    // Reads a ".shader" resource file; null with one error when it is not valid.
    static std::shared_ptr<Shader> FromFile(const std::string& file, const std::string& name);

    const std::string& name() const { return name_; }
    ShaderProgram program() const { return program_; }
    bool HasProperty(const std::string& property) const { return defaults_.count(property) > 0; }
    // The default value of a parameter (0 when the shader has no such parameter).
    float defaultFloat(const std::string& property) const;
    const std::map<std::string, float>& properties() const { return defaults_; }

  private:
    std::string name_;
    ShaderProgram program_;
    std::map<std::string, float> defaults_;
};

// Name of the grayscale amount parameter.
inline constexpr const char* kEffectAmount = "_EffectAmount";

}  // namespace engine
