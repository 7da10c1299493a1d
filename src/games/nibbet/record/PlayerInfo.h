#pragma once

#include <cstdint>
#include <string>

namespace helvon::nibbet {

// One account's record: its economy and its running game. The fields, in this order, are the keys of the save file.
struct PlayerInfo {
    std::string PlayerAccount;
    int Diamonds = 0;
    int Coins = 0;
    int Stick = 0;
    int Insecticide = 0;
    int Weeding = 0;
    int Harvest = 0;
    int HighScore = 0;
    int Score = 0;
    int ActionForce = 5;  // Moves left; 0 or less means the game has ended.
    std::string ChessInfos;
    int IsOpen55Chess = 0;
    int IsOpen66Chess = 0;
    int Carrot = 0;
    int Pepper = 0;
    int Tomato = 0;
    int Orange = 0;
    int Watermelon = 0;
    int LeftPropCount = 20;
    std::string AtlasList;
    std::string FundList;
    std::string LastClaimSliverMonthCardDate;
    int64_t SliverMonthCardDeadlineTime = 0;
    std::string LastClaimGoldMonthCardDate;
    int64_t GoldMonthCardDeadlineTime = 0;
    int RechargeDiamond = 0;
    std::string ActivityClaimStatus;
    std::string WalfareClaimStatus;
    std::string LoginDateString;
    int PurchaseStick = 0;
    int PurchaseInsecticide = 0;
    int PurchaseWeeding = 0;
    int PurchaseHarvest = 0;
};

}  // namespace helvon::nibbet
