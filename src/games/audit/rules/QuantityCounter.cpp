/*
 * Keeps a running total by walking a position along the price list: Add charges the price there
 * and steps on, Sub steps back and returns that same price.
 */
#include "games/audit/rules/QuantityCounter.h"

#include <algorithm>

#include "games/common/Amounts.h"

namespace helvon::DrovicGame {

int64_t QuantityCounter::PriceAt(int index) const {
    if (pricesArray.empty()) return 0;
    // With prices 10, 20 and 30, three units cost 60 and a fourth adds 30.
    return pricesArray[std::min(index, static_cast<int>(pricesArray.size()) - 1)];
}

void QuantityCounter::Add(int times) {
    for (int i = 0; i < times; ++i) {
        totalCount = BoundedSum(totalCount, PriceAt(priceIndex));
        curNumber = BoundedSum(curNumber, 1);
        ++priceIndex;
    }
}

void QuantityCounter::Sub(int times) {
    for (int i = 0; i < times && curNumber > 0 && priceIndex > 0; ++i) {
        --curNumber;
        --priceIndex;
        totalCount -= PriceAt(priceIndex);
    }
}

}  // namespace helvon::DrovicGame
