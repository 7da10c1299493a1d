/*
 * Draws from a block of 624 words kept as a service of the current world, so each call that
 * touches the stream needs a world. Init fills the block and marks it spent; Next renews a spent
 * block, then scrambles one word per draw; Random folds a draw into a range.
 */
#include "resources/script/Rand.h"

#include <array>
#include <cstdlib>

#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

struct RandState : Service {
    std::array<uint32_t, Rand::kStateSize> mt{};
    int index = 0;
};

RandState& State() {
    return World::Current().Get<RandState>();
}

// Works in place and in ascending order: later words mix in words already renewed in this pass, so
// the loop must not be reordered or split.
void Regenerate(RandState& state) {
    constexpr int kShift = 397;
    constexpr uint32_t kMatrix = 0x9908B0DFU;
    auto& mt = state.mt;
    for (int i = 0; i < Rand::kStateSize; ++i) {
        const uint32_t y = (mt[i] & 0x80000000U) | (mt[(i + 1) % Rand::kStateSize] & 0x7FFFFFFFU);
        mt[i] = mt[(i + kShift) % Rand::kStateSize] ^ (y >> 1U) ^ ((y & 1U) != 0 ? kMatrix : 0U);
    }
    state.index = 0;
}

}  // namespace

void Rand::Init(uint32_t seed) {
    RandState& state = State();
    state.mt[0] = seed;
    for (uint32_t i = 1; i < kStateSize; ++i) {
        const uint32_t before = state.mt[i - 1];
        state.mt[i] = 1812433253U * (before ^ (before >> 30U)) + i;
    }
    // Marks the block as used up, so the first Next regenerates it before handing out a word.
    state.index = kStateSize;
}

uint32_t Rand::Next() {
    RandState& state = State();
    if (state.index >= kStateSize) Regenerate(state);
    uint32_t y = state.mt[state.index++];
    y ^= y >> 11U;
    y ^= (y << 7U) & 0x9D2C5680U;
    y ^= (y << 15U) & 0xEFC60000U;
    y ^= y >> 18U;
    return y;
}

int Rand::Random(int max) {
    const uint32_t drawn = Next();
    if (max == 0) return static_cast<int>(drawn + 1);
    // Widened to 64 bits because the absolute value of the lowest int does not fit an int. With
    // max -6 a draw of 20 gives 20 % 6 + 1 = 3.
    return static_cast<int>(drawn % static_cast<uint32_t>(std::abs(static_cast<int64_t>(max)))) + 1;
}

REFLECT(Rand) {
    type.exported("Helvon")
        .method("Init", &Rand::Init, Lua)
        .method("Next", &Rand::Next, Lua)
        .method("Random", &Rand::Random, Lua);
}

}  // namespace helvon
