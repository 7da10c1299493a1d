#pragma once

// The offers of the recharge list: the paid rows from the fourth on, all of them or those that give diamonds or gold.

#include <string>
#include <vector>

#include "games/audit/config/AuditTables.h"

namespace helvon::DrovicGame {

enum class ShowVIPPanelType { Diamond = 0, Gold, All };

class RechargeList {
public:
    static constexpr int kFirstOffer = 4;  // Rows 1 to 3 are the monthly cards and the growth fund.

    // In the order of the list.
    static std::vector<const SingleGameRechargeConf*> Listed(const AuditTables& tables, ShowVIPPanelType type);
    // The offer's name as the list shows it: row 10 breaks its lines at each "&".
    static std::string Title(const SingleGameRechargeConf& row);
};

}  // namespace helvon::DrovicGame
