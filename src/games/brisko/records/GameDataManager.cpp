#include "games/brisko/records/GameDataManager.h"

namespace helvon::brisko {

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

int* GameDataManager::PropCount(int itemId) {
    switch (itemId) {
        case 1: return &backLifePropertyNumber;
        case 2: return &hammerPropertyNumber;
        case 3: return &refreshPropertyNumber;
        case 4: return &bombPropertyNumber;
        default: return nullptr;
    }
}

}  // namespace helvon::brisko
