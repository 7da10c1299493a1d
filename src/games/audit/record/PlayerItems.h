#pragma once

// The small records that the player record holds. Their fields are the keys of the save file, in this order.

#include <string>
#include <vector>

namespace helvon::DrovicGame {

enum class ResourceTypeEnum { Currency = 1, Card = 2, Equip = 3 };
enum class ResourceIDEnum { Gold = 0, Diamond = 1, Exp = 2 };

struct RewardData {
    ResourceTypeEnum resType = ResourceTypeEnum::Currency;
    int resID = 0;
    int Num = 0;
};

struct AuditPet {
    int cardid = 0;  // Row of the pet list.
    int level = 0;
    bool isGoFight = false;  // In the lineup.
    int fightPos = 0;        // Its slot there.
};

struct AuditWork {
    int workid = 0;
    int level = 0;  // 0 while the work is not opened.
};

struct AuditMail {
    bool isGet = false;  // Rewards collected.
    std::string mailTitle;
    std::string mailContent;
    std::vector<RewardData> rewards;
};

struct AuditEquip {
    int zbId = 0;  // From 1.
    int zbCount = 0;
    int zbLV = 0;
    int gofightCount = 0;  // Copies in use, at most zbCount.
};

struct FightTowerRoundData {
    int Stars = 0;
    bool Clear = false;  // Won since the last daily reset.
    int enemyHP = 0;
    int enemyTotalHP = 0;
};

struct FightTowerChapterData {
    std::vector<FightTowerRoundData> roundDataList;
    int ChapterID = 0;
};

struct FightTowerData {
    static constexpr int ROUND_COUNT_PER_CHAPTER = 10;

    std::vector<FightTowerChapterData> fightChapterDataList;
};

}  // namespace helvon::DrovicGame
