#pragma once

// Which numbers the queue draws: for each band of the running score, the chances of the numbers 1 to 6. Rows 1 to 12
// end their band at the bound in cell 0 (inclusive); row 13 takes every higher score.

#include <array>
#include <string_view>
#include <vector>

namespace helvon::brisko {

class TextTable;

class CreateRateTable {
public:
    static constexpr int kRows = 13;
    using Weights = std::array<int, 6>;

    static CreateRateTable Read(const TextTable& table, std::string_view name);

    // The weights of the band that holds `score`, out of 100.
    Weights WeightsFor(int score) const;
    // A number from 1 to 6, drawn with the engine's random generator.
    int GetRandomNumberByCreateRateText(int score) const;

private:
    struct Band {
        int row = 0;
        int bound = 0;
        Weights weights{};
    };

    std::vector<Band> bands_;  // Rows that could be read, in order.
};

// A draw by weights, without state.
class RandomNumberByRate {
public:
    // The index of the first weight at which the running sum reaches `roll` (1 to total); 0 when it never does.
    static int PickWeighted(const int* weights, int count, int roll);
    // The same with a roll from 1 to `total` of the engine's random generator.
    static int rand(const int* weights, int count, int total);
};

}  // namespace helvon::brisko
