#pragma once

#include <cstdint>

namespace engine {

// The engine's single source of random numbers; seedable so that a run repeats itself.
class Random {
public:
    // Whole number in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Real number in [min, max], both ends included.
    static float Range(float min, float max);
    // Real number in [0, 1], both ends included.
    static float value();
    // Restarts the sequence from a seed.
    static void InitState(uint32_t seed);
};

}  // namespace engine
