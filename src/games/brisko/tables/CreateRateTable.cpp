/*
 * Turns the running score into a random number from 1 to 6. Read keeps the readable bands in table
 * order, WeightsFor takes the first band that reaches the score, and RandomNumberByRate draws an
 * index by that band's weights. The bounds must rise down the table, since the first match wins.
 */
#include "games/brisko/tables/CreateRateTable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/brisko/tables/TextTable.h"

namespace helvon::brisko {

CreateRateTable CreateRateTable::Read(const TextTable& table, std::string_view name) {
    if (table.RowCount() <= kRows)
        throw TableError(fmt::format("The table {} needs {} rows after its header", name, kRows));
    CreateRateTable rates;
    for (int row = 1; row <= kRows; ++row) {
        Band band{.row = row};
        bool readable = true;
        const auto bound = ParseInteger(table.GetDataByRowAndCol(row, 0));
        if (bound)
            band.bound = *bound;
        else if (row != kRows)  // The last band has no upper bound.
            readable = false;
        for (size_t number = 0; number < band.weights.size(); ++number) {
            const auto chance = ParseDecimal(table.GetDataByRowAndCol(row, static_cast<int>(number) + 1));
            if (!chance || *chance < 0 || *chance > 1) readable = false;
            // Chances are fractions written with two places; the weight is that times 100, cut toward zero.
            else
                band.weights[number] = static_cast<int>(*chance * 100.0F);
        }
        if (readable)
            rates.bands_.push_back(band);
        else
            Log::Error("The table {} has an unreadable row {}; it is skipped", name, row);
    }
    return rates;
}

CreateRateTable::Weights CreateRateTable::WeightsFor(int score) const {
    // The scores of a skipped row fall to the next band kept: without a band to 100, a score of 50
    // uses the band to 200.
    for (const Band& band : bands_)
        if (band.row == kRows || band.bound >= score) return band.weights;
    // Reached when the last row was skipped and the score is above the other bounds. With all
    // weights 0 the draw gives the number 1.
    return {};
}

int CreateRateTable::GetRandomNumberByCreateRateText(int score) const {
    const Weights weights = WeightsFor(score);
    return RandomNumberByRate::rand(weights.data(), static_cast<int>(weights.size()), 100) + 1;
}

// With weights 50, 30, 20 and a roll of 60, the sum goes 50, then 80, and index 1 is returned.
int RandomNumberByRate::PickWeighted(const int* weights, int count, int roll) {
    int sum = 0;
    for (int index = 0; index < count; ++index) {
        sum += weights[index];
        if (sum >= roll) return index;
    }
    return 0;
}

// The roll starts at 1 because a 0 would pick the first index even when its weight is 0.
int RandomNumberByRate::rand(const int* weights, int count, int total) {
    return RandomNumberByRate::PickWeighted(weights, count, Random::Range(1, total + 1));
}

}  // namespace helvon::brisko
