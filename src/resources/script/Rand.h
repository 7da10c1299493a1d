#pragma once

#include <cstdint>

namespace helvon {

// The Lua game's own stream of chance: the 32-bit Mersenne Twister, so that one seed gives the same draws on every
// device. One stream serves the whole run; it is all zeros until the game seeds it. Main thread only.
class Rand {
public:
    static constexpr int kStateSize = 624;

    static void Init(uint32_t seed);
    static uint32_t Next();
    // From 1 to |max|; for 0, the draw plus one as a signed number.
    static int Random(int max);
    static uint32_t UInt32(uint64_t x) { return static_cast<uint32_t>(x); }
};

}  // namespace helvon
