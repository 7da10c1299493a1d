/*
 * Builds the board of numbers, finds groups of equal neighbours in it, and converts it to and from
 * text. A removal runs through Clear, ItemsDrop and Refill: cleared cells become holes, the drop
 * moves the holes to the top of their columns, and Refill gives a hole a new number. The group
 * search keeps its state in sameChessList and visited_, which belong together and are reset
 * together before a new search.
 */
#include "games/jovara/board/ChessBoard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace helvon::jovara {
namespace {

constexpr int kFirstNumber = 1;
// The upper bound is exclusive, so a new board holds 1 to 5. GetRandom excludes at most three of
// these five numbers, so its loop can always find one that fits.
constexpr int kPastLastNumber = 6;
constexpr int kGroupSize = 3;

}  // namespace

ChessBoard::Directions ChessBoard::GetDirection(int row, int column) {
    // p is 1 in an odd column, which shifts its side neighbours down a row. Cell (2, 1) has (3, 0)
    // and (2, 0) on its left, while cell (2, 2) has (2, 1) and (1, 1).
    const int p = column & 1;
    return {{{row + 1, row + p, row + p - 1, row - 1, row + p - 1, row + p},
             {column, column - 1, column - 1, column, column + 1, column + 1}}};
}

bool ChessBoard::IsRowColumn(int row, int column) {
    return 0 <= row && row < kRows && 0 <= column && column < kColumns;
}

ChessBoard::Grid& ChessBoard::GenerateChessboard() {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            chessList[row][column] = {row, column, GetRandom(row, column)};
    }
    return chessList;
}

// Looks only above, left and upper left, the cells that GenerateChessboard has already filled in
// its row-by-row order. Filling in another order would compare against stale numbers.
int ChessBoard::GetRandom(int row, int column) const {
    std::vector<int> excluded;
    if (row > 0) excluded.push_back(chessList[row - 1][column].num);
    if (column > 0) excluded.push_back(chessList[row][column - 1].num);
    if (row > 0 && column > 0) excluded.push_back(chessList[row - 1][column - 1].num);
    for (;;) {
        const int number = Random::Range(kFirstNumber, kPastLastNumber);
        if (std::find(excluded.begin(), excluded.end(), number) == excluded.end()) return number;
    }
}

void ChessBoard::ClearSameItemList() {
    sameChessList.clear();
    visited_ = {};
}

// The start cell is not marked first: it joins the list when the search comes back to it from an equal neighbour,
// so a cell without one leaves the list empty.
void ChessBoard::DFS(int row, int column) {
    if (!IsRowColumn(row, column)) return;
    const int num = chessList[row][column].num;
    const Directions around = GetDirection(row, column);
    for (int i = 0; i < 6; ++i) {
        const int r = around[0][i];
        const int c = around[1][i];
        // The bounds test must come first, because the two lookups after it index without a check.
        if (!IsRowColumn(r, c) || visited_[r][c] || chessList[r][c].num != num) continue;
        // Marked before the recursion, so that two equal neighbours do not call each other forever
        // and no cell is listed twice.
        visited_[r][c] = true;
        sameChessList.push_back(chessList[r][c]);
        DFS(r, c);
    }
}

std::string ChessBoard::ChessToString() const {
    std::vector<std::string> numbers;
    for (const auto& line : chessList) {
        for (const ChessInfo& info : line) numbers.push_back(std::to_string(info.num));
    }
    return Join(numbers, "|");
}

std::optional<ChessBoard::Grid> ChessBoard::StringToChess(const std::string& chessInfoStr) {
    if (chessInfoStr.empty()) {
        Log::Warning("StringToChess: chessInfoStr is null ");
        return std::nullopt;
    }
    const std::vector<std::string> parts = Split(chessInfoStr, '|');
    if (parts.size() != kCells) return std::nullopt;
    Grid grid;
    for (int i = 0; i < kCells; ++i) {
        const std::optional<int> num = ParseInt(parts[i]);
        if (!num || *num < 1) return std::nullopt;
        // The index runs row by row, as ChessToString writes it: entry 13 lands in row 2, column
        // 1.
        grid[i / kColumns][i % kColumns] = ChessInfo(i / kColumns, i % kColumns, *num);
    }
    return grid;
}

void ChessBoard::Clear(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) At(cell) = ChessInfo();
}

// Walks each column from the bottom up, with `landing` as the lowest row not yet taken. A column
// 3, 0, 4, 0, 5 from the top becomes 0, 0, 3, 4, 5 and reports the falls 2 to 3 and 0 to 2.
std::vector<ChessBoard::Fall> ChessBoard::ItemsDrop() {
    std::vector<Fall> falls;
    for (int column = 0; column < kColumns; ++column) {
        int landing = kRows - 1;
        for (int row = kRows - 1; row >= 0; --row) {
            ChessInfo& info = chessList[row][column];
            if (info.IsEmpty()) continue;
            if (row != landing) {
                chessList[landing][column] = {landing, column, info.num};
                // Emptied only after its number has been copied, since `info` refers to the cell
                // being left.
                info = ChessInfo();
                falls.push_back({column, row, landing});
            }
            --landing;
        }
    }
    return falls;
}

const ChessInfo& ChessBoard::Refill(Cell cell) {
    // Holes count as 0 in the average, so when several cells are refilled in turn, each new number
    // can change the rule for the next.
    const GameConfig::ChessRule rule = GameConfig::ChessRuleFor(Average());
    return At(cell) = {cell.row, cell.column, Random::Range(rule.MinChess, rule.MaxChess)};
}

int ChessBoard::Average() const {
    // Thirty numbers near the top of the int range would overflow a 32-bit sum.
    int64_t sum = 0;
    for (const auto& line : chessList) {
        for (const ChessInfo& info : line) sum += info.num;
    }
    return static_cast<int>(sum / kCells);
}

std::optional<Cell> ChessBoard::FindChainAnchor() {
    for (int row = kRows - 1; row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            // Holes all hold 0 and would otherwise be found as a group.
            if (chessList[row][column].IsEmpty()) continue;
            ClearSameItemList();
            DFS(row, column);
            if (sameChessList.size() >= kGroupSize) return Cell{row, column};
        }
    }
    // The last cell tried may have left a pair in the list; a failed scan ends with it empty.
    ClearSameItemList();
    return std::nullopt;
}

}  // namespace helvon::jovara
