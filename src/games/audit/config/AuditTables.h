#pragma once

// Every balance list of the game, as the scene sets them on the fight service; they never change while it runs.
// A lookup outside its list, below 0 as well as past the end, finds nothing.

#include <vector>

#include "games/audit/config/ConfigRows.h"

namespace helvon::DrovicGame {

struct AuditTables {
    static constexpr int kRoundsPerChapter = 10;

    const SingleGameEnemyConf* GetEnemyConf(int id) const { return At(enemyConfList, id); }
    const GamePetConf* GetPetConf(int id) const { return At(petConfList, id); }
    const GameWorkConf* GetWorkConf(int id) const { return At(workConfList, id); }
    // By the recharge row number, from 1.
    const SingleGameRechargeConf* GetRecharge(int rowNumber) const { return At(rechargeConfList, rowNumber - 1); }
    // By the equipment id, from 1.
    const SingleGameEquipConf* GetEquip(int zbId) const { return At(EquipConfList, zbId - 1); }
    // By the level, chapter × 10 + round.
    const SingleGameFightTowerConf* GetTower(int level) const { return At(FightTowerConfigList, level); }
    int ChapterCount() const { return static_cast<int>(FightTowerConfigList.size()) / kRoundsPerChapter; }

    std::vector<SingleGameEnemyConf> enemyConfList;
    std::vector<GamePetConf> petConfList;
    std::vector<GameWorkConf> workConfList;
    std::vector<SingleGameRechargeConf> rechargeConfList;
    std::vector<SingleGameEquipConf> EquipConfList;
    std::vector<SingleGameFightTowerConf> FightTowerConfigList;
    int milestoneLevel = 1;
    std::vector<int> ResRewardList;

private:
    template <class Row>
    static const Row* At(const std::vector<Row>& rows, int index) {
        return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[index] : nullptr;
    }
};

}  // namespace helvon::DrovicGame
