#pragma once

#include <cstdint>
#include <memory>

namespace helvon {

struct RandomState;

// The one source of chance. The same seed gives the same draws on every machine. Main thread only.
//
// The generator belongs to a world: each RandomSource that is alive takes the place of the one before it, which comes
// back when it ends. Before any, the draws come from one of the process.
class Random {
public:
    static void Seed(uint64_t seed);

    // From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // From 0 up to but not including 1.
    static float Fraction();
    // The same with all 53 bits of a double.
    static double Number();
};

// A generator of its own, seeded from the machine until Random::Seed.
class RandomSource {
public:
    RandomSource();
    ~RandomSource();
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

private:
    std::unique_ptr<RandomState> state_;
    RandomState* outer_;
};

}  // namespace helvon
