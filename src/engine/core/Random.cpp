/*
 * Draws come from the newest living RandomSource, or from a generator of the process when there is
 * none. Each source remembers the one before it, so they form a stack and must end in the reverse
 * order of their making.
 */
#include "engine/core/Random.h"

#include <random>

namespace helvon {

struct RandomState {
    std::mt19937_64 generator{std::random_device{}()};
};

namespace {

RandomState* current = nullptr;

// The standard fixes the generator's output but not that of its distributions, so the ranges are mapped here.
std::mt19937_64& Generator() {
    static RandomState process;
    return (current ? *current : process).generator;
}

}  // namespace

RandomSource::RandomSource() : state_(std::make_unique<RandomState>()), outer_(current) {
    current = state_.get();
}

RandomSource::~RandomSource() {
    current = outer_;
}

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, since the width may not fit an int: -2000000000 to 2000000000 is
    // 4000000000 wide.
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Generator()() % width));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Fraction();
}

float Random::Fraction() {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the largest draw, (2^24 - 1) / 2^24, does not round up to
    // 1.
    return static_cast<float>(Generator()() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

double Random::Number() {
    constexpr int kMantissaBits = 53;
    return static_cast<double>(Generator()() >> (64 - kMantissaBits)) /
           static_cast<double>(uint64_t{1} << kMantissaBits);
}

}  // namespace helvon
