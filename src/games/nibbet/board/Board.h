#pragma once

// The 6 by 6 board and its rules, without any display: the grid of cell records, the open area, the group search, the
// draw by score band, the follow-up kinds, the pests' targets and the board's text form. Row 0 is the top row; a cell
// id is row x 6 + column. Lists are filled in row-major order unless said otherwise. Main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/nibbet/board/ChessInfo.h"

namespace helvon::nibbet {

// The open area, inclusive.
struct Area {
    int startRow;
    int startColumn;
    int endRow;
    int endColumn;
};

class Board {
public:
    static constexpr int kSize = 6;

    using Cell = std::shared_ptr<ChessInfo>;
    using Grid = std::array<std::array<Cell, kSize>, kSize>;

    static bool IsInside(int row, int column) { return row >= 0 && row < kSize && column >= 0 && column < kSize; }
    // A kind 1 to 9, drawn by the band that the points fall in.
    static AtlasType RandomChess(int point);
    // The kind that a chain of `eliminateCount` pieces of `kind` brings in next, or None.
    static AtlasType GenerateFixedChess(AtlasType kind, int eliminateCount);
    // The inner 4x4 alone, the 5x5 ring with it, or the whole board.
    static Area OpenAreaPosition(bool isOpen55, bool isOpen66);
    // Entry [0][i] is the row and [1][i] the column of neighbour i; they may lie outside.
    static std::array<std::array<int, 8>, 2> GetDirection(int row, int column);
    // 0 to 2 for chains of 5 and more; -1 for none.
    static int GetEffectByHit(int hit);
    // Null for a text that is not 36 cells of a known kind and status, or that leaves an open cell empty.
    static std::shared_ptr<Grid> StringToChess(const std::string& chessInfoStr);

    // The cell's record, or null outside the board or before the first fill.
    Cell At(int row, int column) const { return IsInside(row, column) ? (*chessList)[row][column] : nullptr; }
    void Put(int row, int column, Cell cell) { (*chessList)[row][column] = std::move(cell); }

    // A fresh board: 16 open cells in the middle, the 5x5 ring under a preview and the 6x6 ring hidden.
    Grid& GenerateChessboard();
    Grid& Generate44Chessboard();
    Grid& Generate55Chessboard(int point, int status);
    Grid& Generate66Chessboard(int point, int status);

    bool IsOpenChess(int row, int column) const;
    void ClearSameItemList();
    // Appends the connected open cells of the kind of (row, column), diagonals included. A lone cell adds none, and a
    // group of n adds n, the start cell among them.
    void DFS(int row, int column);
    // Whether a group of three or more is left in the area. Leaves the group list empty.
    bool HasChain(const Area& area);
    void FindChess(AtlasType kind);
    void ClearAtlasChessList() { atlasChessList.clear(); }
    bool IsChessTypeChess(ChessType group) const;
    void KillAllChessType(ChessType group);
    // The open pests, or with `isMove` only those whose countdown is 0.
    void FindAllPestChess(bool isMove);
    void ClearPestChessList() { pestChessList.clear(); }
    // A random open crop next to the pest, or null.
    Cell FindPestMovePath(int row, int column) const;
    std::string ChessToString() const;

    std::shared_ptr<Grid> chessList = std::make_shared<Grid>();
    std::vector<Cell> sameChessList;
    std::vector<Cell> pestChessList;
    std::vector<Cell> atlasChessList;

private:
    template <class Visit>
    void ForEachCell(const Visit& visit) const;
    void Fill(bool (*inPart)(int row, int column), int point, int status);

    std::array<std::array<bool, kSize>, kSize> visited_{};
};

}  // namespace helvon::nibbet
