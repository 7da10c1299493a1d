#pragma once

// The three save files of the puzzle: the player record, the running game and the marker that says whether the
// running game may be resumed. Each file is written whole in one step. The running game is written before the marker
// that points at it, so a kill between the two never resumes a stale board.

#include "games/brisko/board/Board.h"
#include "games/brisko/records/GameDataManager.h"

namespace helvon::brisko {

class KeepFileManager {
public:
    // Failures are logged; the game goes on.
    static void SaveGolbalGameData(const GameDataManager& record);
    // Missing keys, and every key of a missing file, take their defaults. The running game is left as it is.
    static void LoadGolbalGameData(GameDataManager& record);

    // Writes the running game, then marks it resumable; a failed write leaves the marker as it was.
    static void SaveCurrentGamingData(const CurrentGamingData& game, const BoardSnapshot& board);
    // False, with nothing changed, when there is no running-game file.
    static bool LoadRunningGame(CurrentGamingData& game, BoardSnapshot& board);

    static void SaveIsValidKeepForGamingData(bool resumable);
    static bool GetIsValidKeepForGamingData();
};

}  // namespace helvon::brisko
