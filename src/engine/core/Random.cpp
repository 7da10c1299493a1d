#include "engine/core/Random.h"

#include <random>

namespace helvon {
namespace {

// The standard fixes the generator's output but not that of its distributions, so the ranges are mapped here.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Generator()() % width));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Fraction();
}

float Random::Fraction() {
    constexpr int kMantissaBits = 24;
    return static_cast<float>(Generator()() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

}  // namespace helvon
