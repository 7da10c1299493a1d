/*
 * Changes the player record for grants, purchases with diamonds and paid items. Props go through
 * the record's UpdateProperty, which is given the caps and returns the capped ids. Nothing here
 * writes a file or touches the screen.
 */
#include "games/brisko/shop/PropertyBuyModel.h"

#include <cmath>
#include <limits>

#include "games/common/Amounts.h"

namespace helvon::brisko {

std::vector<int> PropertyBuyModel::OnBuy(GameDataManager& record, const std::vector<Grant>& grants, int diamonds,
                                         const BriskoTables& tables) {
    if (diamonds != 0) {
        record.diamondsNumber = BoundedSum(record.diamondsNumber, diamonds);
        record.totalRechargeDiamondsNumber = BoundedSum(record.totalRechargeDiamondsNumber, diamonds);
    }
    return record.UpdateProperty(grants, tables.propertyMaxNumber);
}

// The unit price is cut before it is multiplied, so 4 units at 2.5 cost 8. Limiting it to the
// largest int first keeps the cast defined for huge prices.
int PropertyBuyModel::DiamondPrice(const PropertyInfomation& row, int count) {
    const double unit = std::min<double>(row.configureSoldUnitPrice, std::numeric_limits<int>::max());
    return BoundedProduct(static_cast<int>(unit), count);
}

// The cast is there because PropCount is not const; the count is only read. An id without a
// counter is never within its cap.
bool PropertyBuyModel::WithinCap(const GameDataManager& record, int itemId, int count, const BriskoTables& tables) {
    const int* owned = const_cast<GameDataManager&>(record).PropCount(itemId);
    return owned && BoundedSum(*owned, count) <= MaxNumberOf(tables.propertyMaxNumber, GetPropertyTypeById(itemId));
}

// Every test comes before the first change, so a refusal leaves both the record and `capped`
// alone. The cap is not a reason to refuse here; ShoppingBuyWindow tests it before calling.
bool PropertyBuyModel::BuyWithDiamonds(GameDataManager& record, const PropertyInfomation& row, int count,
                                       const BriskoTables& tables, std::vector<int>& capped) {
    if (row.IsRecharge() || count <= 0 || !record.PropCount(row.id)) return false;
    const int price = PropertyBuyModel::DiamondPrice(row, count);
    if (price > record.diamondsNumber) return false;
    record.diamondsNumber -= price;
    // By the same amount, also below 0 where the diamonds spent were not recharged ones.
    record.totalRechargeDiamondsNumber = BoundedSum(record.totalRechargeDiamondsNumber, -price);
    capped =
        record.UpdateProperty({{row.id, BoundedProduct(row.configureSoldNumber, count)}}, tables.propertyMaxNumber);
    return true;
}

void PropertyBuyModel::CreditPurchase(GameDataManager& record, const PropertyInfomation& row,
                                      const BriskoTables& tables, std::vector<int>& capped) {
    // Item 8 is paid out in diamonds, which also raise the recharged total. No prop is granted, so
    // `capped` keeps the caller's value.
    if (row.id == 8) {
        PropertyBuyModel::OnBuy(record, {}, row.configureSoldNumber, tables);
        return;
    }
    capped = PropertyBuyModel::OnBuy(record, {{row.id, row.configureSoldNumber}}, 0, tables);
}

}  // namespace helvon::brisko
