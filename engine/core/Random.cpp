#include "engine/core/Random.h"

#include <random>

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Source {
    std::mt19937 gen{12345u};
};
std::mt19937& gen() { return StaticSlot<Source>::get().gen; }
}  // namespace

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(gen());
}

float Random::Range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    return min + (max - min) * value();
}

float Random::value() {
    // 24 bits of the generator give every float step in [0, 1] with both ends reachable.
    constexpr uint32_t kSteps = (1u << 24) - 1;
    return static_cast<float>(gen()() & kSteps) / static_cast<float>(kSteps);
}

void Random::InitState(uint32_t seed) { gen().seed(seed); }

}  // namespace engine
