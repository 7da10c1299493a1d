#pragma once

// The saved record of one account: its economy and its running game, so that a game survives a restart. The fields
// are the keys of the save file, in this order.

#include <cstdint>
#include <string>

#include "games/jovara/board/GameConfig.h"

namespace helvon::jovara {

struct MyPlayer {
    std::string account;
    int diamonds = 0;
    int rvitalizer = 0;
    int hammer = 0;
    int life = 5;
    int reduceOne = 0;
    int addTwo = 0;
    bool isBuyTongYueCard = false;
    bool isBuyYinYueCard = false;
    bool isBuyJinYueCard = false;
    int rechargeDiamonds = 0;
    bool isGetActivityBag_1 = false;
    bool isGetActivityBag_2 = false;
    bool isGetActivityBag_3 = false;
    std::string getTongYueCardRewardDate;
    int64_t tongYueCardMaturityTime = 0;
    std::string getYinYueCardRewardDate;
    int64_t yinYueCardMaturityTime = 0;
    std::string getJinYueCardRewardDate;
    int64_t jinYueCardMaturityTime = 0;
    int HighScore = 0;
    int Score = 0;
    int HP = GameConfig::MaxHP;
    std::string ChessInfos;
    int LeftReviveCount = GameConfig::MaxReviveUseCount;
    int LeftPropCount = GameConfig::MaxPropUseCount;
    int IsGetReviveReward = 0;
    std::string LoginDateString;
    int IsGuild = 0;

    // Score, HP, board and allowances of a game that has not begun.
    void StartNewGame();
    // The stock of the economy, with Chinese labels, one to a line.
    std::string ToString() const;
};

}  // namespace helvon::jovara
