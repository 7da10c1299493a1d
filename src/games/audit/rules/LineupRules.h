#pragma once

// Which pets fight: six slots, each empty or holding one pet (`isGoFight`, `fightPos`), and the level-up of a pet
// for gold. Pet indexes are places in the record's pet list.

#include <array>
#include <cstdint>

#include "games/audit/record/PlayerStore.h"

namespace helvon::DrovicGame {

class LineupRules {
public:
    static constexpr int LineUpMaxCapacity = 6;

    explicit LineupRules(PlayerStore& store) : store_(store) {}

    std::array<bool, LineUpMaxCapacity> Occupied() const;
    int LineupSize() const;
    bool IsAllGoFight() const;
    // Into that slot; refused with a tip when the lineup is full. Gives the first slot still free, or −1.
    int GoFight(int petIndex, int slot) const;
    void NotFight(int petIndex) const;
    // Pays the price of the pet's level and raises it, in one change.
    bool AddLevel(int petIndex) const;
    int64_t LevelUpPrice(int petIndex) const;

private:
    AuditPet* PetAt(int petIndex) const;

    PlayerStore& store_;
};

}  // namespace helvon::DrovicGame
