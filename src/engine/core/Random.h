#pragma once

#include <cstdint>

namespace helvon {

// The one source of chance. The same seed gives the same draws on every machine. Main thread only.
class Random {
public:
    static void Seed(uint64_t seed);

    // From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // From 0 up to but not including 1.
    static float Fraction();
};

}  // namespace helvon
