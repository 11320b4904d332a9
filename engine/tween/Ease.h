#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Curve that maps a tween's linear progress to the progress of its value. "In" curves start
// slowly, "Out" curves end slowly, "InOut" do both; Back curves overshoot a little.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

// How far the Back curves overshoot.
inline constexpr float kBackOvershoot = 1.70158f;

// The eased progress for linear progress `t` in [0, 1]: 0 at 0 and 1 at 1 for every curve.
float EaseValue(Ease ease, float t);
// The curve's name as written in code and scene files ("OutExpo").
std::string_view EaseName(Ease ease);
// The curve with that name, or none.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
