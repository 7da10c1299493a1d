#pragma once

// The board's home in the scene: the rules on their grid, the flags of a running move and of an armed prop, the ring
// flags, which follow the player record once one is loaded, and the game's sound switch (see BoardKeeperOf).

#include "games/common/BoardKeeper.h"
#include "games/nibbet/board/Board.h"

namespace helvon::nibbet {

class GameLogicMgr : public BoardKeeperOf<GameLogicMgr> {
public:
    bool IsPropUsing() const { return WeedingFlag || InsectFlag || StickFlag; }
    bool IsOpen55ChessBoard() const;
    void SetIsOpen55ChessBoard(bool open);
    bool IsOpen66ChessBoard() const;
    void SetIsOpen66ChessBoard(bool open);
    Area OpenAreaPosition() const { return Board::OpenAreaPosition(IsOpen55ChessBoard(), IsOpen66ChessBoard()); }

    // The board's text form, for a look from outside.
    std::string ChessText() const { return board.ChessToString(); }

    Board board;
    bool OperationFlag = false;
    bool WeedingFlag = false;
    bool InsectFlag = false;
    bool StickFlag = false;

private:
    bool _isOpen55ChessBoard = false;
    bool _isOpen66ChessBoard = false;
};

}  // namespace helvon::nibbet
