#pragma once

// The three save files of the puzzle: the player record, the running game and the marker that says whether the
// running game may be resumed. Each file is written whole in one step. The running game is written before the marker
// that points at it, so a kill between the two never resumes a stale board.

#include <string>

#include "games/brisko/board/Board.h"
#include "games/brisko/records/GameDataManager.h"

namespace helvon::brisko {

class KeepFileManager {
public:
    // Failures are logged; the game goes on.
    void SaveGolbalGameData(const GameDataManager& record) const;
    // Missing keys, and every key of a missing file, take their defaults. The running game is left as it is.
    void LoadGolbalGameData(GameDataManager& record) const;

    // Writes the running game, then marks it resumable; a failed write leaves the marker as it was.
    void SaveCurrentGamingData(const CurrentGamingData& game, const BoardSnapshot& board) const;
    // False, with nothing changed, when there is no running-game file.
    bool LoadRunningGame(CurrentGamingData& game, BoardSnapshot& board) const;

    void SaveIsValidKeepForGamingData(bool resumable) const;
    bool GetIsValidKeepForGamingData() const;

    // The key of piece i's number in the running-game file is i and this.
    std::string number = "number";
};

}  // namespace helvon::brisko
