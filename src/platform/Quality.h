#pragma once

namespace helvon {

// How much the device should be asked to draw, from 0 to kHighest. The game reads it to choose its effects.
struct Quality {
    static constexpr int kHighest = 5;

    static int Level();
    static void SetLevel(int level);
};

}  // namespace helvon
