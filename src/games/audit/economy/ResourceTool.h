#pragma once

// Every grant and payment of currencies, pets and equipment. Each one saves the record; amounts stop at the ends of
// their types instead of wrapping round.

#include <cstdint>

#include "engine/core/Event.h"
#include "games/audit/record/PlayerItems.h"

namespace helvon::DrovicGame {

class PlayerStore;
struct MyPlayer;

class ResourceTool {
public:
    explicit ResourceTool(PlayerStore& store) : store_(store) {}

    // `level` and `isFirstRole` matter only for pets: their level, and whether they join the lineup.
    void AddResource(MyPlayer& player, ResourceTypeEnum typ, int id, int64_t count, int level = 1,
                     bool isFirstRole = false);
    // False when the balance is too small; the record is then left as it was, and the not-enough tip shows.
    bool SubResource(MyPlayer& player, ResourceTypeEnum typ, int id, int64_t count);
    void AddReward(MyPlayer& player, const RewardData& reward) {
        AddResource(player, reward.resType, reward.resID, reward.Num);
    }

    static inline Event<ResourceTypeEnum, ResourceIDEnum, int64_t> OnResourcesChanged;

private:
    void AddExp(MyPlayer& player, int64_t count);

    PlayerStore& store_;
};

}  // namespace helvon::DrovicGame
