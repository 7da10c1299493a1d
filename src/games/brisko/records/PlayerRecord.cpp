/*
 * Builds a new player's record and maps item ids to the counters that hold them.
 */
#include "games/brisko/records/PlayerRecord.h"

namespace helvon::brisko {

// Sets the revive count and the dates; the other fields keep what PlayerRecord's own construction
// gives them.
PlayerRecord PlayerRecord::Fresh() {
    PlayerRecord record;
    record.backLifePropertyNumber = 0;
    for (std::string* date :
         {&record.goldMonthlyCardStartComputeTime, &record.silverMonthlyCardStartComputeTime,
          &record.copperMonthlyCardStartComputeTime, &record.goldMonthlyCardClaimTime,
          &record.silverMonthlyCardClaimTime, &record.copperMonthlyCardClaimTime, &record.lastEverydayGetBackLifeTime})
        *date = kNoDate;
    return record;
}

// Points into the record, so a write through it changes the count; other ids give null.
int* PlayerRecord::PropCount(int itemId) {
    switch (itemId) {
        case 1: return &backLifePropertyNumber;
        case 2: return &hammerPropertyNumber;
        case 3: return &refreshPropertyNumber;
        case 4: return &bombPropertyNumber;
        default: return nullptr;
    }
}

}  // namespace helvon::brisko
