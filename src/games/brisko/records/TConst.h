#pragma once

// The game's fixed values: its scenes, the budgets of a game, how long a tip stays, and the names of the save files.

namespace helvon::brisko {

struct TConst {
    static constexpr const char* Main = "BKMain";
    static constexpr const char* Game = "BKGame";
    static constexpr int TotalPropertyUseNumberPerLevel = 10;
    static constexpr int TotalBackLifeUseNumberPerLevel = 2;
    static constexpr double tipsShowTime = 1.5;

    static constexpr const char* GlobalGameDataFile = "globalGameDataFile58.txt";
    static constexpr const char* CurrentGamingDataFile = "currentGamingDataFile2.txt";
    static constexpr const char* IsValidKeepForGamingDataFile = "IsValidKeepForGamingDataFile.txt";
};

}  // namespace helvon::brisko
