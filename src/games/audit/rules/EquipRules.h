#pragma once

// Owned equipment: raising a kind's level for gold and putting copies into use or out of it.

#include "games/audit/record/PlayerStore.h"

namespace helvon::DrovicGame {

class EquipRules {
public:
    explicit EquipRules(PlayerStore& store) : store_(store) {}

    AuditEquip* FindInLocalEquipList(int zbid) const;
    // Pays the kind's level-up price and raises its level, in one change.
    bool UpLevel(int zbid) const;
    // Refused with a tip when every copy is in use.
    bool GoFight(int zbid) const;
    // False when no copy is in use.
    bool UnLoad(int zbid) const;
    // Copies that are not in use.
    static int FreeCopies(const AuditEquip& equip) { return equip.zbCount - equip.gofightCount; }

private:
    PlayerStore& store_;
};

}  // namespace helvon::DrovicGame
