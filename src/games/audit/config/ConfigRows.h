#pragma once

// The rows of the balance lists, which the scene sets on the fight service. Each row is addressed by its place in
// its list: a pet card id and a work id from 0, an equipment id from 1, a recharge row number from 1.

#include <cstdint>
#include <string>
#include <vector>

#include "games/audit/record/PlayerItems.h"

namespace helvon::DrovicGame {

struct GamePetConf {
    int GetHpByLevel(int level) const;
    int GetAttackByLevel(int level) const;
    int64_t GetCostByLevel(int level) const;
    // The name in the player's language when the row gives a text id, else as the row gives it.
    std::string ShownName() const;

    int roleId = 0;
    int hp = 0;
    int maxLevel = 0;
    int attack = 0;
    std::string name;
    int icon = 0;
    std::string iconName;
    float speed = 0;
    float interval = 0;
    bool archer = false;
    float distance = 0;
    int cost = 0;
    ResourceIDEnum costType = ResourceIDEnum::Gold;
    int hpAdd = 0;
    int attackAdd = 0;
};

struct GameWorkConf {
    int64_t GetCostGoldByLevel(int level) const;
    int64_t GetRewardGoldByLevel(int level) const;
    std::string ShownName() const;

    int levelUpCost = 0;
    int openCost = 0;
    int maxLevel = 0;
    std::string name;
    float addTime = 0;
    int getGold = 0;
};

struct SingleGameEnemyConf {
    int roleId = 0;
    int hp = 100;
    int awardGold = 0;
    int awardExp = 0;
    int awardDiamonds = 0;
    std::vector<AuditPet> petList;
};

struct SingleGameEquipConf {
    int zbId = 0;
    int nameID = 0;
    int attackAdd = 0;
    int diffAdd = 0;
    int icon = 0;
    std::string iconName;
    ResourceIDEnum costType = ResourceIDEnum::Gold;
    int cost = 0;
    int zblv = 0;
    int zbdisID = 0;
    int lvUpCost = 0;
};

struct SingleGameFightTowerConf {
    int ID = 0;
    int ChapterID = 0;
    int ChapterName = 0;  // A text id.
    int UnLockLevel = 0;
    int EnemyID = 0;
};

struct SingleGameRechargeConf {
    std::string ShownName() const;

    std::string IOSOrderId;
    int OrderNo = 0;
    int OrderState = 0;
    int RMB = 0;
    std::string OrderName;
    std::string OrderDesc;
    std::string Unit;
    float Dollar = 0;
    int Diamond = 0;
    int Gold = 0;
    std::string iconName;
};

}  // namespace helvon::DrovicGame
