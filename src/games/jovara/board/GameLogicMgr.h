#pragma once

// The board of the running scene with the input-mode flags and the sound switch (see BoardKeeperOf).

#include "games/common/BoardKeeper.h"
#include "games/jovara/board/ChessBoard.h"

namespace helvon::jovara {

class GameLogicMgr : public BoardKeeperOf<GameLogicMgr> {
public:
    bool IsPropUsing() const { return ReduceFlag || AddFlag || HammerFlag; }
    // Starts the sequence on this object, so that it outlives the view that asked for it.
    void CoroutineProxy(Task sequence) { StartTask(std::move(sequence)); }

    ChessBoard board;
    bool IsGuilding = false;
    bool OperationFlag = false;
    bool ReduceFlag = false;
    bool AddFlag = false;
    bool HammerFlag = false;
};

}  // namespace helvon::jovara
