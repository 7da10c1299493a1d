#pragma once

// The saved record of one account. Its fields are the keys of the save file, in declared order; the file is read
// back over a new record, so keys that an older file lacks keep the new record's values.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "games/audit/record/PlayerItems.h"

namespace helvon::DrovicGame {

struct MyPlayer {
    // Adds an uncollected mail. The titles and contents are finished texts: a later change of language leaves them.
    void AddMail(const std::string& title, const std::string& mailContent, std::vector<RewardData> rewards = {});
    // Round `index` of chapter `level`, or nothing when either is outside the tower record.
    FightTowerRoundData* GetFightTowerData(int level, int index);

    std::string name;
    bool isNewPlayer = true;
    std::string account;
    std::string nickName;
    int sex = 0;  // 1 boy, 2 girl.
    int level = 1;
    int hp = 100;  // Of the player's own fighter in the endless fight.
    int exp = 0;
    int maxExp = 1;
    int64_t gold = 0;
    int diamonds = 0;
    int energy = 0;
    std::string headIcon;
    int lastEnemyId = 0;  // Enemies beaten so far.
    int maxEnemyId = 0;
    int roleId = 0;
    bool isBuyWhiteCard = false;
    bool isBuyYellowCard = false;
    bool isBuyTrainingCard = false;
    bool isBuyGrowCard = false;
    std::string signDate;  // yyyyMMdd
    int signProgress = 0;
    std::string sendWhiteCardRewardDate;
    std::string sendYellowCardDate;
    std::string sendTrainingCardDate;
    int PlayerIntAttr_PlateauTop = 0;  // The tower level to play next.
    int PlayerIntAttr_PlateauChallengeCount = 0;
    std::string yesterdayDate;  // Of the last daily reset.
    std::vector<AuditPet> petList;
    std::vector<AuditWork> workList;
    std::vector<AuditMail> mailList;  // The oldest first.
    std::vector<AuditEquip> EquipList;
    FightTowerData fightTowerData;

    // Told of every new mail; the mail pop-up listens while it is open. Not saved.
    std::function<void()> onMailAdded;
};

}  // namespace helvon::DrovicGame
