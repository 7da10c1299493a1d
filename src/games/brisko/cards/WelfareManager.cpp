/*
 * Reads the campaign table, decides whether a day lies in the campaign, and grants packages on the
 * player record. The claimed flags belong to one campaign, so JudgeWelfareIsChanged has to run
 * before claims on a new one; otherwise the old flags would answer AlreadyClaimed. ClaimWelfare
 * makes all its checks before it writes anything.
 */
#include "games/brisko/cards/WelfareManager.h"

#include "engine/core/Log.h"
#include "games/brisko/cards/MonthlyCardManager.h"
#include "games/brisko/shop/PropertyBuyModel.h"
#include "games/brisko/tables/BriskoTables.h"
#include "games/brisko/tables/TextTable.h"
#include "games/common/Amounts.h"

namespace helvon::brisko {

bool WelfareCampaign::IsOpen(const std::string& today) const {
    const auto fromStart = MonthlyCardManager::DaysBetween(activityStartTime, today);
    const auto toEnd = MonthlyCardManager::DaysBetween(today, activityEndTime);
    return fromStart && toEnd && *fromStart >= 0 && *toEnd >= 0;
}

// The pointer leads into `packages` and holds only while that list is unchanged.
const WelfarePackage* WelfareCampaign::Package(int id) const {
    for (const WelfarePackage& package : packages)
        if (package.giftPackageId == id) return &package;
    return nullptr;
}

WelfareCampaign WelfareManager::ReadWelfareTable(const TextTable& table) {
    WelfareCampaign campaign;
    // A missing head row gives an empty text; without a readable start and end date the campaign
    // never opens.
    const auto head = [&](int row) {
        return table.RowCount() > row && table.Rows()[static_cast<size_t>(row)].size() > 1
                   ? table.GetDataByRowAndCol(row, 1)
                   : std::string();
    };
    campaign.activityStartTime = head(0);
    campaign.activityEndTime = head(1);
    campaign.activityContentStr = head(2);
    for (int row = 4; row < table.RowCount(); ++row) {
        if (table.Rows()[static_cast<size_t>(row)].size() <= 1) continue;
        const auto cell = [&](int column) { return table.GetDataByRowAndCol(row, column); };
        const auto id = ParseInteger(cell(0));
        const auto threshold = ParseInteger(cell(9));
        WelfarePackage package;
        bool readable = id && threshold;
        for (int pair = 0; pair < 4 && readable; ++pair) {
            // Item and count pairs fill columns 1 to 8, with the diamonds needed in column 9. An
            // empty item or -1 is an unused pair.
            const std::string item = cell(1 + 2 * pair);
            if (item.empty() || item == "-1") continue;
            const auto itemId = ParseInteger(item);
            const auto count = ParseInteger(cell(2 + 2 * pair));
            if (!itemId || !count)
                readable = false;
            else
                package.propertysList.push_back({*itemId, *count});
        }
        if (!readable) {
            Log::Error("The table BriskoWelfare has an unreadable row {}; it is skipped", row);
            continue;
        }
        package.giftPackageId = *id;
        package.rechargeNumber = *threshold;
        if (!campaign.Package(*id)) campaign.packages.push_back(std::move(package));
    }
    return campaign;
}

// Only the end date is compared, so moving it clears the claims, while a new start date or new
// rules do not. The caller saves the record on true.
bool WelfareManager::JudgeWelfareIsChanged(GameDataManager& record, const WelfareCampaign& campaign) const {
    if (campaign.activityEndTime == record.currentWelfareEndTime) return false;
    // Ids 1 to 4 all have a flag, so the pointer is never null here.
    for (int id = 1; id <= 4; ++id) *WelfareManager::WelfareClaimedFlag(record, id) = 0;
    record.currentWelfareEndTime = campaign.activityEndTime;
    return true;
}

int* WelfareManager::WelfareClaimedFlag(GameDataManager& record, int packageId) {
    switch (packageId) {
        case 1: return &record.isWelfare1Claimed;
        case 2: return &record.isWelfare2Claimed;
        case 3: return &record.isWelfare3Claimed;
        case 4: return &record.isWelfare4Claimed;
        default: return nullptr;
    }
}

WelfareClaim WelfareManager::ClaimWelfare(GameDataManager& record, const WelfareCampaign& campaign, int packageId,
                                          const std::string& today, const BriskoTables& tables,
                                          std::vector<int>& overflowing) const {
    int* claimed = WelfareManager::WelfareClaimedFlag(record, packageId);
    const WelfarePackage* package = campaign.Package(packageId);
    if (!claimed || !package) return WelfareClaim::NotClaimable;
    if (!campaign.IsOpen(today)) return WelfareClaim::Closed;
    // A second answer for a package already claimed grants nothing again.
    if (*claimed) return WelfareClaim::AlreadyClaimed;
    overflowing.clear();
    for (const Grant& reward : package->propertysList) {
        const int* owned = record.PropCount(reward.id);
        // A count may reach its cap but not pass it: with a cap of 50 and 48 owned, 2 more fit and
        // 3 do not.
        if (owned && tables.propertyIdToMaxNumber[static_cast<size_t>(reward.id)] < BoundedSum(*owned, reward.number))
            overflowing.push_back(reward.id);
    }
    if (!overflowing.empty()) return WelfareClaim::Overflow;
    // Caps are checked first, so a player with a full prop and too few diamonds gets Overflow. A
    // total equal to the threshold is enough.
    if (record.totalRechargeDiamondsNumber < package->rechargeNumber) return WelfareClaim::TooFewDiamonds;
    *claimed = 1;
    PropertyBuyModel::OnBuy(record, package->propertysList, 0, tables);
    return WelfareClaim::Claimed;
}

}  // namespace helvon::brisko
