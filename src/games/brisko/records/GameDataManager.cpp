/*
 * Changes the player record in memory: grants of props under their caps, and the start or
 * resumption of a game. Grants find their counter by item id through PropCount. Nothing is written
 * to disk here, so the caller has to save.
 */
#include "games/brisko/records/GameDataManager.h"

#include "games/common/Amounts.h"

namespace helvon::brisko {

// Takes the revive count from its default of 1 down to 0 and sets the dates to kNoDate.
GameDataManager GameDataManager::Fresh() {
    GameDataManager record;
    record.backLifePropertyNumber = 0;
    for (std::string* date :
         {&record.goldMonthlyCardStartComputeTime, &record.silverMonthlyCardStartComputeTime,
          &record.copperMonthlyCardStartComputeTime, &record.goldMonthlyCardClaimTime,
          &record.silverMonthlyCardClaimTime, &record.copperMonthlyCardClaimTime, &record.lastEverydayGetBackLifeTime})
        *date = kNoDate;
    return record;
}

// The pointer leads into this record, so writing through it changes the count. Cards and diamonds
// have no prop count and give null.
int* GameDataManager::PropCount(int itemId) {
    switch (itemId) {
        case 1: return &backLifePropertyNumber;
        case 2: return &hammerPropertyNumber;
        case 3: return &refreshPropertyNumber;
        case 4: return &bombPropertyNumber;
        default: return nullptr;
    }
}

std::vector<Grant> GameDataManager::GetPropertyList() const {
    return {
        {2, hammerPropertyNumber}, {3, refreshPropertyNumber}, {4, bombPropertyNumber}, {1, backLifePropertyNumber}};
}

// With a cap of 5, owning 4 and getting 3 leaves 5 and reports the id; owning 3 and getting 2 also
// leaves 5 but reports nothing, as nothing is lost. Ids without a prop count and numbers below 1
// are skipped.
std::vector<int> GameDataManager::UpdateProperty(const std::vector<Grant>& grants,
                                                 const PropertyMaxNumber& propertyMaxNumber) {
    std::vector<int> capped;
    for (const Grant& grant : grants) {
        int* owned = PropCount(grant.id);
        if (!owned || grant.number <= 0) continue;
        const int cap = MaxNumberOf(propertyMaxNumber, GetPropertyTypeById(grant.id));
        // A count already above the cap is kept, not cut down.
        if (*owned >= cap) {
            capped.push_back(grant.id);
            continue;
        }
        *owned = BoundedSum(*owned, grant.number);
        if (*owned > cap) {
            *owned = cap;
            capped.push_back(grant.id);
        }
    }
    return capped;
}

void GameDataManager::InitGameDataForNewStart() {
    currentGamingData = CurrentGamingData{};
    currentGamingData.nowPropertyUseNumberCurrentLevel = totalPropertyUseNumberPerLevel;
    currentGamingData.nowBackLifeUseNumberCurrentLevel = totalBackLifeUseNumberPerLevel;
}

// The bands are cleared after the copy, which would otherwise bring in the flags of saved.
void GameDataManager::InitGameDataForResume(const CurrentGamingData& saved) {
    currentGamingData = saved;
    currentGamingData.ClearScoreGivePropertyReach();
}

int GameDataManager::GetMonthlyCardDaysById(int id) const {
    switch (id) {
        case 5: return goldMonthlyCardDays;
        case 6: return silverMonthlyCardDays;
        case 7: return copperMonthlyCardDays;
        default: return 0;
    }
}

int GameDataManager::GetMonthlyCardIsHaveClaimedById(int id) const {
    switch (id) {
        case 5: return isGoldMonthlyCardClaimed;
        case 6: return isSilverMonthlyCardClaimed;
        case 7: return isCopperMonthlyCardClaimed;
        default: return 0;
    }
}

}  // namespace helvon::brisko
