#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float ipow(float x, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) {
        r *= x;
    }
    return r;
}

// Power curves share one shape: In is t^n, Out mirrors it, InOut joins both halves.
float inPower(float t, int n) {
    return ipow(t, n);
}
float outPower(float t, int n) {
    return 1 - ipow(1 - t, n);
}
float inOutPower(float t, int n) {
    // The halves are scaled by 2^(n-1) so that they meet at (0.5, 0.5).
    if (t < 0.5f) {
        return ipow(2, n - 1) * ipow(t, n);
    }
    return 1 - ipow(-2 * t + 2, n) / 2;
}

constexpr std::array<std::pair<Ease, std::string_view>, 25> kNames{{
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},   {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},   {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},   {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},   {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InBack, "InBack"},   {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
}};

}  // namespace

float EaseValue(Ease ease, float t) {
    // Back curves: c1 is the overshoot, c3 = c1 + 1 keeps the end at 1, and the InOut form
    // scales the overshoot by 1.525 so that each half overshoots about as much as a single curve.
    constexpr float c1 = kBackOvershoot;
    constexpr float c2 = c1 * 1.525f;
    constexpr float c3 = c1 + 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:  // 1 - cos(t * pi / 2)
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:  // sin(t * pi / 2)
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:  // -(cos(pi * t) - 1) / 2
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:  // t^2
            return inPower(t, 2);
        case Ease::OutQuad:  // 1 - (1 - t)^2
            return outPower(t, 2);
        case Ease::InOutQuad:  // t < 0.5 ? 2 t^2 : 1 - (-2 t + 2)^2 / 2
            return inOutPower(t, 2);
        case Ease::InCubic:  // t^3
            return inPower(t, 3);
        case Ease::OutCubic:  // 1 - (1 - t)^3
            return outPower(t, 3);
        case Ease::InOutCubic:  // t < 0.5 ? 4 t^3 : 1 - (-2 t + 2)^3 / 2
            return inOutPower(t, 3);
        case Ease::InQuart:  // t^4
            return inPower(t, 4);
        case Ease::OutQuart:  // 1 - (1 - t)^4
            return outPower(t, 4);
        case Ease::InOutQuart:  // t < 0.5 ? 8 t^4 : 1 - (-2 t + 2)^4 / 2
            return inOutPower(t, 4);
        case Ease::InQuint:  // t^5
            return inPower(t, 5);
        case Ease::OutQuint:  // 1 - (1 - t)^5
            return outPower(t, 5);
        case Ease::InOutQuint:  // t < 0.5 ? 16 t^5 : 1 - (-2 t + 2)^5 / 2
            return inOutPower(t, 5);
        case Ease::InExpo:  // t = 0 ? 0 : 2^(10 t - 10)
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:  // t = 1 ? 1 : 1 - 2^(-10 t)
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:  // t < 0.5 ? 2^(20 t - 10) / 2 : (2 - 2^(-20 t + 10)) / 2
            if (t <= 0) {
                return 0;
            }
            if (t >= 1) {
                return 1;
            }
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:  // 1 - sqrt(1 - t^2)
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:  // sqrt(1 - (t - 1)^2)
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            // t < 0.5 ? (1 - sqrt(1 - (2 t)^2)) / 2 : (sqrt(1 - (-2 t + 2)^2) + 1) / 2
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
        case Ease::InBack:  // c3 t^3 - c1 t^2
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: {  // 1 + c3 (t - 1)^3 + c1 (t - 1)^2
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack:
            // t < 0.5 ? (2 t)^2 ((c2 + 1) 2 t - c2) / 2
            //         : ((2 t - 2)^2 ((c2 + 1) (2 t - 2) + c2) + 2) / 2
            if (t < 0.5f) {
                float u = 2 * t;
                return u * u * ((c2 + 1) * u - c2) / 2;
            } else {
                float u = 2 * t - 2;
                return (u * u * ((c2 + 1) * u + c2) + 2) / 2;
            }
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : kNames) {
        if (value == ease) {
            return name;
        }
    }
    return "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
