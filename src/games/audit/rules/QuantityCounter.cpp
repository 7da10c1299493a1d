#include "games/audit/rules/QuantityCounter.h"

#include <algorithm>

#include "games/common/Amounts.h"

namespace helvon::DrovicGame {

int64_t QuantityCounter::PriceAt(int index) const {
    if (prices_.empty()) return 0;
    return prices_[std::min(index, static_cast<int>(prices_.size()) - 1)];
}

void QuantityCounter::Add(int times) {
    for (int i = 0; i < times; ++i) {
        totalCount = BoundedSum(totalCount, PriceAt(priceIndex_));
        curNumber = BoundedSum(curNumber, 1);
        ++priceIndex_;
    }
}

void QuantityCounter::Sub(int times) {
    for (int i = 0; i < times && curNumber > 0 && priceIndex_ > 0; ++i) {
        --curNumber;
        --priceIndex_;
        totalCount -= PriceAt(priceIndex_);
    }
}

}  // namespace helvon::DrovicGame
