/*
 * Reads the score rows and works out the points for merges and blasts. Read multiplies the two
 * numbers of each row once, and the point methods later multiply that product by the number of
 * pieces.
 */
#include "games/brisko/tables/ScoreTable.h"

#include <string>

#include "engine/core/Log.h"
#include "games/brisko/tables/TextTable.h"
#include "games/common/Amounts.h"

namespace helvon::brisko {

ScoreTable ScoreTable::Read(const TextTable& table, std::string_view name) {
    if (table.RowCount() <= kRows)
        throw TableError(fmt::format("The table {} needs {} rows after its header", name, kRows));
    ScoreTable scores;
    for (int row = 1; row <= kRows; ++row) {
        const auto factor = ParseInteger(table.GetDataByRowAndCol(row, 1));
        const auto base = ParseInteger(table.GetDataByRowAndCol(row, 2));
        if (!factor || !base) {
            Log::Error("The table {} has an unreadable row {}; it scores nothing", name, row);
            continue;
        }
        const int points = BoundedProduct(*factor, *base);
        if (row == kRows)
            scores.blastPoints_ = points;
        else
            scores.chainRows_.push_back({table.GetDataByRowAndCol(row, 1), points});
    }
    return scores;
}

int ScoreTable::MergePiecePoints(int chainCount) const {
    // The count must match the cell letter for letter: a chain of 3 finds "3" but not "03", though
    // both read as numbers.
    const std::string count = std::to_string(chainCount);
    int points = 0;
    for (const ChainRow& row : chainRows_)
        if (row.count == count) points = row.points;  // A later row wins.
    return points;
}

// The 1 added is the centre piece. With a chain of 2 and a base of 10, a piece is worth 20 and a
// cluster of 3 gives 20 × 4 = 80.
int ScoreTable::MergePoints(int clusterSize, int chainCount) const {
    return BoundedProduct(MergePiecePoints(chainCount), clusterSize + 1);
}

int ScoreTable::BlastPoints(int victims) const {
    return BoundedProduct(blastPoints_, victims);
}

}  // namespace helvon::brisko
