#pragma once

// The recharge welfare campaign on plain data: up to four gift packages, each unlocked by a total of recharged
// diamonds and claimable once a campaign. A campaign is known by its end date; a new one clears the claims.

#include <string>
#include <vector>

#include "games/brisko/records/GameDataManager.h"
#include "games/brisko/records/Grant.h"

namespace helvon::brisko {

class TextTable;
struct BriskoTables;

struct WelfarePackage {
    int giftPackageId = 0;
    std::vector<Grant> propertysList;
    int rechargeNumber = 0;
};

struct WelfareCampaign {
    std::string activityStartTime;
    std::string activityEndTime;
    std::string activityContentStr;
    std::vector<WelfarePackage> packages;  // Table order; a package id that comes again is left out.

    // Both days count as inside; a date that cannot be read closes the campaign.
    bool IsOpen(const std::string& today) const;
    const WelfarePackage* Package(int id) const;
};

enum class WelfareClaim { Claimed, Closed, AlreadyClaimed, Overflow, TooFewDiamonds, NotClaimable };

// The campaign's packages and their claims on the player record.
class WelfareManager {
public:
    static constexpr const char* kClosedTip = "Not within the time limit of activity.";
    // Rows 0 to 2 hold the dates and the rules; packages follow from row 4.
    static WelfareCampaign ReadWelfareTable(const TextTable& table);
    // Clears the claims when the campaign's end date is not the recorded one; says whether it did.
    bool JudgeWelfareIsChanged(GameDataManager& record, const WelfareCampaign& campaign) const;
    static int* WelfareClaimedFlag(GameDataManager& record, int packageId);
    WelfareClaim ClaimWelfare(GameDataManager& record, const WelfareCampaign& campaign, int packageId,
                              const std::string& today, const BriskoTables& tables,
                              std::vector<int>& overflowing) const;
};

}  // namespace helvon::brisko
