#pragma once

namespace helvon::brisko {

// Some of one item for the player.
struct Grant {
    int id = 0;  // 1 revive, 2 hammer, 3 refresh, 4 bomb, 8 diamonds.
    int number = 0;

    bool operator==(const Grant&) const = default;
};

}  // namespace helvon::brisko
