#pragma once

// What the player gets and spends, on plain data. Callers save the record once the whole change is made.

#include <string>
#include <vector>

#include "games/brisko/records/GameDataManager.h"
#include "games/brisko/records/Grant.h"
#include "games/brisko/tables/BriskoTables.h"

namespace helvon::brisko {

class PropertyBuyModel {
public:
    // A grant or a purchase: the diamonds (fewer for a purchase) to the diamonds and the recharged total, and the props
    // under their caps. Gives the ids that reached a cap, for the tip.
    static std::vector<int> OnBuy(GameDataManager& record, const std::vector<Grant>& grants, int diamonds,
                                  const BriskoTables& tables);
    // A prop for diamonds: false, with nothing changed, when the diamonds do not reach.
    static bool BuyWithDiamonds(GameDataManager& record, const PropertyInfomation& row, int count,
                                const BriskoTables& tables, std::vector<int>& capped);
    // A paid item whose payment the store has confirmed.
    static void CreditPurchase(GameDataManager& record, const PropertyInfomation& row, const BriskoTables& tables,
                               std::vector<int>& capped);
    // Price of `count` units, in whole diamonds: the unit price cut to a whole number.
    static int DiamondPrice(const PropertyInfomation& row, int count);
    // Whether `count` more of a prop stay within its cap.
    static bool WithinCap(const GameDataManager& record, int itemId, int count, const BriskoTables& tables);
};

}  // namespace helvon::brisko
