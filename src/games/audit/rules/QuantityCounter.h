#pragma once

// The count and total of the quantity pop-up: each added unit costs the next price of the list, and those past its
// end cost the last; taking a unit away gives back what it cost. Only units added here can be taken away.

#include <cstdint>
#include <vector>

namespace helvon::DrovicGame {

class QuantityCounter {
public:
    QuantityCounter() = default;
    QuantityCounter(int remainCount, std::vector<int> prices)
        : curNumber(remainCount), pricesArray(std::move(prices)) {}

    void Add(int times = 1);
    void Sub(int times = 1);

    int curNumber = 0;
    int64_t totalCount = 0;

private:
    int64_t PriceAt(int index) const;

    std::vector<int> pricesArray;
    int priceIndex = 0;
};

}  // namespace helvon::DrovicGame
