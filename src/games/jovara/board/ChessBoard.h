#pragma once

// The board of the merge game: 5 rows by 6 columns of hexagonal cells, each with a positive number or empty. Odd
// columns sit half a cell lower than even ones, so that every cell has six neighbours, fewer at the border. The
// board only holds numbers; the play screen moves the pictures after it. Main thread only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/common/Amounts.h"
#include "games/jovara/board/ChessInfo.h"
#include "games/jovara/board/GameConfig.h"

namespace helvon::jovara {

class ChessBoard {
public:
    static constexpr int kRows = GameConfig::MaxRowChessCount;
    static constexpr int kColumns = GameConfig::MaxColumnChessCount;
    static constexpr int kCells = kRows * kColumns;

    using Grid = std::array<std::array<ChessInfo, kColumns>, kRows>;
    // Entry [0][i] is the row and [1][i] the column of neighbour i: below, lower left, upper left, above, upper
    // right, lower right. They may lie outside the board.
    using Directions = std::array<std::array<int, 6>, 2>;

    // A piece that gravity moved down its column.
    struct Fall {
        int column;
        int fromRow;
        int toRow;
    };

    static Directions GetDirection(int row, int column);
    static bool IsRowColumn(int row, int column);

    ChessInfo& At(Cell cell) { return chessList.at(cell.row).at(cell.column); }
    const ChessInfo& At(Cell cell) const { return chessList.at(cell.row).at(cell.column); }

    // A new board from the engine's generator. No two equal numbers stand side by side in a row, one above the other
    // in a column, or at (r, c) and (r - 1, c - 1); the hex diagonals are not checked, so a group may be there.
    Grid& GenerateChessboard();
    int GetRandom(int row, int column) const;

    void ClearSameItemList();
    // Collects the region of equal numbers around the cell into sameChessList, the cell too, when it has at least
    // one equal neighbour; otherwise leaves the list empty. Call ClearSameItemList first.
    void DFS(int row, int column);
    // A number stops at the ends of its range, which only a damaged save reaches.
    void ChangeChessInfoNum(int row, int column, int changeNum) {
        int& num = chessList.at(row).at(column).num;
        num = BoundedSum(num, changeNum);
    }

    // The 30 numbers row by row, joined by "|".
    std::string ChessToString() const;
    // Nothing for a text that is not 30 positive whole numbers: a board with a hole would never fill it.
    static std::optional<Grid> StringToChess(const std::string& chessInfoStr);

    // Empties the cells and drops the rest of each column onto the bottom, in their order.
    void Clear(const std::vector<Cell>& cells);
    std::vector<Fall> ItemsDrop();
    // Fills an empty cell with a number drawn from the rule of the board's average as it stands.
    const ChessInfo& Refill(Cell cell);
    int Average() const;
    // Scans from the bottom row up, left to right, for a cell in a group of three or more; it leaves that group in
    // sameChessList.
    std::optional<Cell> FindChainAnchor();

    Grid chessList;
    std::vector<ChessInfo> sameChessList;

private:
    std::array<std::array<bool, kColumns>, kRows> visited_{};
};

}  // namespace helvon::jovara
