#pragma once

#include "games/nibbet/board/AtlasType.h"

namespace helvon::nibbet {

// The record of one cell. A cell changes only by getting a new record, so a record held in a list stays as it was.
class ChessInfo {
public:
    enum Status { Empty = 0, Open = 1, Preview = 2, Hidden = 3 };

    // The empty marker.
    ChessInfo() = default;
    // A pest starts its countdown afresh.
    ChessInfo(int row, int column, nibbet::AtlasType kind, int status);

    int ChessStatus() const { return _chessStatus; }
    // Removal moves left before the pest moves; -1 for anything but a pest, whose writes are ignored.
    int PestMovePath() const { return IsPest(AtlasType) ? _pestMovePath : -1; }
    void SetPestMovePath(int moves);

    ChessType GetChessType() const { return GroupOf(AtlasType); }
    // Points for removing it; none for the empty marker.
    int Score() const;
    int ChessIcon() const { return static_cast<int>(AtlasType); }
    bool IsOpen() const { return _chessStatus == Open; }
    int CellId() const { return Row * 6 + Column; }

    int Row = -1;
    int Column = -1;
    nibbet::AtlasType AtlasType = nibbet::AtlasType::None;

private:
    int _chessStatus = Empty;
    int _pestMovePath = -1;
};

}  // namespace helvon::nibbet
