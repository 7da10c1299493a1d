#pragma once

namespace helvon::jovara {

// One cell of the board. An empty cell is a record of its own, with no place and the number 0.
struct ChessInfo {
    ChessInfo() = default;
    ChessInfo(int row, int column, int num) : row(row), column(column), num(num) {}

    bool IsEmpty() const { return num == 0; }
    bool operator==(const ChessInfo&) const = default;

    int row = -1;
    int column = -1;
    int num = 0;
};

// A place on the board; row 0 is the top.
struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

}  // namespace helvon::jovara
