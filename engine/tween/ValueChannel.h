/*
 * Animates a plain value by blending between a start and an end value and passing each result to a
 * setter. The start value comes from the getter when the tween starts, unless setFrom() fixed one
 * earlier. The blend overloads supply the arithmetic for each supported type, so the channel
 * template stays the same for all of them.
 */
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenChannel.h"

namespace engine::detail {

// Straight-line blend without clamping, so that Back curves can overshoot.
inline float blend(float a, float b, float k) {
    // With a = 2, b = 10 and k = 1.1 this gives 10.8, past the end value.
    return a + (b - a) * k;
}
inline Vector2 blend(Vector2 a, Vector2 b, float k) {
    return a + (b - a) * k;
}
inline Vector3 blend(Vector3 a, Vector3 b, float k) {
    return Vector3::LerpUnclamped(a, b, k);
}
inline Color blend(Color a, Color b, float k) {
    return Color::Lerp(a, b, k);
}

// A value of type V (float, Vector2, Vector3 or Color) read through a getter and written
// through a setter.
template <typename V>
class ValueChannel : public TweenChannel {
  public:
    ValueChannel(std::function<V()> get, std::function<void(V)> set, V to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // A start value fixed by setFrom() wins over the getter. With neither, from_ keeps its
    // value-initialized default, which is 0 for a float.
    void start() override {
        if (!hasFrom_ && get_) {
            from_ = get_();
        }
    }
    void apply(float k) override { set_(blend(from_, to_, k)); }
    // Writes the stored values rather than blending at 0 or 1, since a + (b - a) can miss b by a
    // rounding error.
    void applyEndpoint(bool atEnd) override { set_(atEnd ? to_ : from_); }

    // The type is chosen at compile time because fixFrom() takes a V: the branches for other types
    // would not compile and are discarded. A colour refuses a single number.
    bool setFrom(float value) override {
        if constexpr (std::is_same_v<V, float>) {
            return fixFrom(value);
        } else if constexpr (std::is_same_v<V, Vector2>) {
            return fixFrom(Vector2{value, value});  // one number for every component
        } else if constexpr (std::is_same_v<V, Vector3>) {
            return fixFrom(Vector3{value, value, value});
        } else {
            return false;
        }
    }
    bool setFrom(Vector2 value) override {
        if constexpr (std::is_same_v<V, Vector2>) {
            return fixFrom(value);
        } else {
            return false;
        }
    }
    bool setFrom(Vector3 value) override {
        if constexpr (std::is_same_v<V, Vector3>) {
            return fixFrom(value);
        } else {
            return false;
        }
    }
    bool setFrom(Color value) override {
        if constexpr (std::is_same_v<V, Color>) {
            return fixFrom(value);
        } else {
            return false;
        }
    }

  private:
    // Setting hasFrom_ stops start() from overwriting the value later. The setter runs at once, so
    // the value shows even while a delay is still running.
    bool fixFrom(V value) {
        from_ = value;
        hasFrom_ = true;
        set_(value);
        return true;
    }

    std::function<V()> get_;
    std::function<void(V)> set_;
    V from_{};
    V to_;
    bool hasFrom_ = false;
};

}  // namespace engine::detail
