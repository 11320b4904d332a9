#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextAlignment.h"

namespace NuvUtils {

// How the loading screen's optional text looks, read from the packaged text resource
// "loadingScreenTextConfig" (JSON whose keys are the field names).
struct LoadingScreenTextConfig {
    // Name of the text resource.
    static constexpr const char* RESOURCE = "loadingScreenTextConfig";

    // Reads the resource. Without it the defaults below are used (and logged as JSON); a
    // resource that is not a valid configuration logs one error and gives the defaults too.
    static LoadingScreenTextConfig GetConfig();
    // Reads a configuration from JSON text; throws FormatError when it is not one. An unknown
    // alignment name becomes "Center" with a warning.
    static LoadingScreenTextConfig FromJson(const std::string& json);
    // The configuration as JSON with the field names as keys.
    std::string ToJson() const;

    // The alignment that TextAlignment names.
    engine::TextAlignment GetAlignment() const { return alignment; }

    std::string Text = "Vă rugăm să așteptați!\nSe verifică fișierele...";
    // World position of the text.
    engine::Vector3 Position{0, -3.5f, 0};
    int FontSize = 11;
    // Size of the text box in world units.
    float Width = 16;
    float Height = 2.5f;
    engine::Color TextColor{1, 1, 1, 1};
    int SortingOrder = 5;
    // Name of an alignment of the world text renderer ("Center", "TopLeft", ...).
    std::string TextAlignment = "Center";

  private:
    engine::TextAlignment alignment = engine::TextAlignment::Center;
};

}  // namespace NuvUtils
