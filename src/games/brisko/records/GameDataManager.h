#pragma once

// What the player owns and has done, kept across games: diamonds, props, cards, welfare claims, the best score.

#include <string>
#include <vector>

#include "games/brisko/records/CurrentGamingData.h"
#include "games/brisko/records/Grant.h"

namespace helvon::brisko {

// The date that no card or revive has reached yet.
inline constexpr const char* kNoDate = "3000-12-31";

struct GameDataManager {
    std::string palyerAccount;
    int diamondsNumber = 0;
    int totalRechargeDiamondsNumber = 0;
    int historyMostHighScore = 0;
    int bombPropertyNumber = 0;
    int hammerPropertyNumber = 0;
    int refreshPropertyNumber = 0;
    int backLifePropertyNumber = 1;  // Until the record is loaded.
    int goldMonthlyCardDays = 0;
    int silverMonthlyCardDays = 0;
    int copperMonthlyCardDays = 0;
    std::string goldMonthlyCardStartComputeTime;
    std::string silverMonthlyCardStartComputeTime;
    std::string copperMonthlyCardStartComputeTime;
    std::string goldMonthlyCardClaimTime;
    std::string silverMonthlyCardClaimTime;
    std::string copperMonthlyCardClaimTime;
    int isGoldMonthlyCardClaimed = 0;
    int isSilverMonthlyCardClaimed = 0;
    int isCopperMonthlyCardClaimed = 0;
    std::string currentWelfareEndTime;
    int isWelfare1Claimed = 0;
    int isWelfare2Claimed = 0;
    int isWelfare3Claimed = 0;
    int isWelfare4Claimed = 0;
    std::string lastEverydayGetBackLifeTime;
    int isFirstGame = 1;

    CurrentGamingData currentGamingData;
    // The budgets of each game; not saved.
    int totalPropertyUseNumberPerLevel = TConst::TotalPropertyUseNumberPerLevel;
    int totalBackLifeUseNumberPerLevel = TConst::TotalBackLifeUseNumberPerLevel;

    // A first launch: no props, no revive, dates not reached.
    static GameDataManager Fresh();
    int* PropCount(int itemId);
    // The four props owned: hammer, refresh, bomb, revive.
    std::vector<Grant> GetPropertyList() const;
    // Adds props under the caps of their kinds; what would pass a cap is lost. Gives the ids that reached a cap, for
    // the tip.
    std::vector<int> UpdateProperty(const std::vector<Grant>& grants, const PropertyMaxNumber& propertyMaxNumber);
    // A fresh running game with the whole budgets; a saved one taken up again, with no score band rewarded yet.
    void InitGameDataForNewStart();
    void InitGameDataForResume(const CurrentGamingData& saved);
    // Days left and the claimed flag of card 5 (gold), 6 (silver) or 7 (copper); 0 for any other id.
    int GetMonthlyCardDaysById(int id) const;
    int GetMonthlyCardIsHaveClaimedById(int id) const;
};

}  // namespace helvon::brisko
