/*
 * Picks recharge rows by their place and by what they give, and prepares their names for display.
 * The pointers lead into the tables' own list, so they hold only while that list is neither
 * changed nor destroyed.
 */
#include "games/audit/rules/RechargeList.h"

#include <algorithm>

namespace helvon::DrovicGame {

std::vector<const SingleGameRechargeConf*> RechargeList::Listed(const AuditTables& tables, ShowVIPPanelType type) {
    std::vector<const SingleGameRechargeConf*> listed;
    const auto& rows = tables.rechargeConfList;
    // Offers count from 1, so the fourth is at index 3.
    for (size_t i = kFirstOffer - 1; i < rows.size(); ++i) {
        const bool shown = type == ShowVIPPanelType::All || (type == ShowVIPPanelType::Gold && rows[i].Gold != 0) ||
                           (type == ShowVIPPanelType::Diamond && rows[i].Diamond != 0);
        if (shown) listed.push_back(&rows[i]);
    }
    return listed;
}

std::string RechargeList::Title(const SingleGameRechargeConf& row) {
    std::string title = row.ShownName();
    if (row.OrderNo == 10) std::replace(title.begin(), title.end(), '&', '\n');
    return title;
}

}  // namespace helvon::DrovicGame
