#pragma once

// Points for merges and blasts. Rows 1 to 9 give a chain count and the base points of one merged piece, which is worth
// count × base; row 10 gives a multiplier and the base points of one blasted piece.

#include <string>
#include <string_view>
#include <vector>

namespace helvon::brisko {

class TextTable;

class ScoreTable {
public:
    static constexpr int kRows = 10;

    // Throws a TableError naming `name` when rows are missing; a row that cannot be read is logged and scores nothing.
    static ScoreTable Read(const TextTable& table, std::string_view name);

    // Every piece that merged: the cluster and the centre.
    int MergePoints(int clusterSize, int chainCount) const;
    // What one of them shows floating; 0 when no row holds the chain count.
    int MergePiecePoints(int chainCount) const;
    int BlastPiecePoints() const { return blastPoints_; }
    int BlastPoints(int victims) const;

private:
    struct ChainRow {
        std::string count;  // Matched as text.
        int points = 0;
    };

    std::vector<ChainRow> chainRows_;
    int blastPoints_ = 0;
};

}  // namespace helvon::brisko
