/*
 * Moves the player record, the game on the board and a small resume marker between memory and
 * three separate save files. The player record goes through one table of keys that serves both
 * directions, while the board is written and read key by key. Each save builds its file from
 * blank, so a key that is not set again is gone. Saving a game sets the marker only after the game
 * file has been written, and loading replaces missing or damaged values where it can instead of
 * refusing the whole game.
 */
#include "games/brisko/records/KeepFileManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "games/brisko/records/TConst.h"
#include "platform/SaveData.h"

namespace helvon::brisko {
namespace {

// Ties a key in the file to an int field of the record. The fallback is what loading puts in the
// field when the key is missing; saving does not use it.
struct IntKey {
    const char* key;
    int GameDataManager::* field;
    int fallback;
};
// The same for text fields; the separate type lets the variant choose between GetInt and
// GetString.
struct TextKey {
    const char* key;
    std::string GameDataManager::* field;
    const char* fallback;
};
using Key = std::variant<IntKey, TextKey>;

// In the order written.
const Key kPlayerKeys[] = {
    TextKey{"palyerAccountTag", &GameDataManager::palyerAccount, ""},
    IntKey{"historyMostHighScoreTag", &GameDataManager::historyMostHighScore, 0},
    IntKey{"diamondsNumberTag", &GameDataManager::diamondsNumber, 0},
    IntKey{"bombPropertyNumberTag", &GameDataManager::bombPropertyNumber, 0},
    IntKey{"hammerPropertyNumberTag", &GameDataManager::hammerPropertyNumber, 0},
    IntKey{"refreshPropertyNumberTag", &GameDataManager::refreshPropertyNumber, 0},
    IntKey{"backLifePropertyNumberTag", &GameDataManager::backLifePropertyNumber, 0},
    IntKey{"goldMonthlyCardDaysTag", &GameDataManager::goldMonthlyCardDays, 0},
    IntKey{"silverMonthlyCardDaysTag", &GameDataManager::silverMonthlyCardDays, 0},
    IntKey{"copperMonthlyCardDaysTag", &GameDataManager::copperMonthlyCardDays, 0},
    TextKey{"goldMonthlyCardStartComputeTimeTag", &GameDataManager::goldMonthlyCardStartComputeTime, kNoDate},
    TextKey{"silverMonthlyCardStartComputeTimeTag", &GameDataManager::silverMonthlyCardStartComputeTime, kNoDate},
    TextKey{"copperMonthlyCardStartComputeTimeTag", &GameDataManager::copperMonthlyCardStartComputeTime, kNoDate},
    TextKey{"goldMonthlyCardClaimTimeTag", &GameDataManager::goldMonthlyCardClaimTime, kNoDate},
    TextKey{"silverMonthlyCardClaimTimeTag", &GameDataManager::silverMonthlyCardClaimTime, kNoDate},
    TextKey{"copperMonthlyCardClaimTimeTag", &GameDataManager::copperMonthlyCardClaimTime, kNoDate},
    IntKey{"isGoldMonthlyCardClaimedTag", &GameDataManager::isGoldMonthlyCardClaimed, 0},
    IntKey{"isSilverMonthlyCardClaimedTag", &GameDataManager::isSilverMonthlyCardClaimed, 0},
    IntKey{"isCopperMonthlyCardClaimedTag", &GameDataManager::isCopperMonthlyCardClaimed, 0},
    TextKey{"currentWelfareEndTimeTag", &GameDataManager::currentWelfareEndTime, ""},
    IntKey{"isWelfare1ClaimedTag", &GameDataManager::isWelfare1Claimed, 0},
    IntKey{"isWelfare2ClaimedTag", &GameDataManager::isWelfare2Claimed, 0},
    IntKey{"isWelfare3ClaimedTag", &GameDataManager::isWelfare3Claimed, 0},
    IntKey{"isWelfare4ClaimedTag", &GameDataManager::isWelfare4Claimed, 0},
    TextKey{"lastEverydayGetBackLifeTimeTag", &GameDataManager::lastEverydayGetBackLifeTime, kNoDate},
    IntKey{"totalRechargeDiamondsNumberTag", &GameDataManager::totalRechargeDiamondsNumber, 0},
    IntKey{"isFirstGameTag", &GameDataManager::isFirstGame, 1},
};

// The key is part of the file format: with another name, markers already on disk would no longer
// be found.
constexpr const char* kMarkerKey = "IsValidTag";
constexpr int kHighestNumber = 8;

// Pieces and queue entries share this range, 1 to 8.
bool IsPieceNumber(int number) {
    return number >= 1 && number <= kHighestNumber;
}

// Turns a failed write into a log line and false, so a full disk, for instance, does not end the
// game with an exception.
bool SaveLogged(const SaveDataFile& file, const char* name) {
    try {
        file.Save();
        return true;
    } catch (const std::exception& error) {
        Log::Error("The save file {} could not be written: {}", name, error.what());
        return false;
    }
}

}  // namespace

// Fields that are not in kPlayerKeys, such as currentGamingData and the budgets per game, are not
// written. A failure shows only in the log.
void KeepFileManager::SaveGolbalGameData(const GameDataManager& record) const {
    SaveDataFile file = SaveDataFile::Blank(TConst::GlobalGameDataFile);
    // The generic lambda is compiled for both key types, so each field is stored with its own
    // type.
    for (const Key& key : kPlayerKeys) std::visit([&](const auto& k) { file.Set(k.key, record.*k.field); }, key);
    SaveLogged(file, TConst::GlobalGameDataFile);
}

// Overwrites every field in the table, also when its key is missing: the revive count, 1 by
// default, becomes 0 without its key, and isFirstGame becomes 1. Fields outside the table keep
// their values.
void KeepFileManager::LoadGolbalGameData(GameDataManager& record) const {
    const SaveDataFile file = SaveDataFile::Open(TConst::GlobalGameDataFile);
    for (const Key& key : kPlayerKeys) {
        if (const auto* k = std::get_if<IntKey>(&key)) record.*k->field = file.GetInt(k->key, k->fallback);
        if (const auto* k = std::get_if<TextKey>(&key)) record.*k->field = file.GetString(k->key, k->fallback);
    }
}

// The score band flags are not stored. A finished game is saved and marked like a running one;
// only isGameOverTag tells them apart.
void KeepFileManager::SaveCurrentGamingData(const CurrentGamingData& game, const BoardSnapshot& board) const {
    // Written from nothing: keys left from a larger board are dropped.
    SaveDataFile file = SaveDataFile::Blank(TConst::CurrentGamingDataFile);
    file.Set("currentScoreTag", game.currentScore);
    file.Set("nowPropertyUseNumberCurrentLevelTag", game.nowPropertyUseNumberCurrentLevel);
    file.Set("nowBackLifeUseNumberCurrentLevelTag", game.nowBackLifeUseNumberCurrentLevel);
    file.Set("fiveCornersCountTag", static_cast<int>(board.pieces.size()));
    // Three pieces give a count of 3 and positions under "0", "1" and "2", each with a second key
    // for its number. LoadRunningGame has to build the same keys.
    for (size_t index = 0; index < board.pieces.size(); ++index) {
        file.Set(std::to_string(index), Placement{.position = board.pieces[index].position});
        file.Set(std::to_string(index) + number, board.pieces[index].number);
    }
    file.Set("placedFrameTag", Placement{.position = board.frame});
    file.Set("currentFirstNumberTag", board.queue[0]);
    file.Set("currentSecondNumberTag", board.queue[1]);
    file.Set("currentThirdNumberTag", board.queue[2]);
    file.Set("IsBuyBackLifeInGamingTag", game.IsBuyBackLifeInGaming);
    // Files from before this key read as a game still running.
    file.Set("isGameOverTag", game.isGameOver ? 1 : 0);
    // A game that is not on disk is not marked: the marker keeps pointing at the last one that is.
    if (SaveLogged(file, TConst::CurrentGamingDataFile)) SaveIsValidKeepForGamingData(true);
}

// False means that there is no file, and game and board are then untouched. True does not mean
// that the game is still running: the caller has to look at isGameOver. The marker is not checked
// here.
bool KeepFileManager::LoadRunningGame(CurrentGamingData& game, BoardSnapshot& board) const {
    const SaveDataFile file = SaveDataFile::Open(TConst::CurrentGamingDataFile);
    if (!file.Existed()) return false;
    game.currentScore = file.GetInt("currentScoreTag");
    // A file without the budget keys gives the whole budgets of a game.
    game.nowPropertyUseNumberCurrentLevel =
        file.GetInt("nowPropertyUseNumberCurrentLevelTag", TConst::TotalPropertyUseNumberPerLevel);
    game.nowBackLifeUseNumberCurrentLevel =
        file.GetInt("nowBackLifeUseNumberCurrentLevelTag", TConst::TotalBackLifeUseNumberPerLevel);
    board.pieces.clear();
    // Each piece has keys of its own, so a damaged count larger than the file is not read as one.
    const int count = std::min(file.GetInt("fiveCornersCountTag"), static_cast<int>(file.KeyCount()));
    // With a count of 500 in a file of 60 keys the loop stops after 60 rounds, and the entries it
    // does not find are logged and skipped.
    for (int index = 0; index < count; ++index) {
        const auto place = file.GetPlacement(std::to_string(index));
        const int value = file.GetInt(std::to_string(index) + number);
        if (!place || !IsPieceNumber(value)) {
            Log::Error("The saved game lacks piece {}; it is left out", index);
            continue;
        }
        // Later pieces move up when one is left out: if piece 1 of 0 to 3 is damaged, piece 2
        // lands at index 1, so an index in the file is no lasting identity.
        board.pieces.push_back({0, value, place->position});
    }
    // Without this key the frame keeps the value the caller passed in.
    if (const auto frame = file.GetPlacement("placedFrameTag")) board.frame = frame->position;
    // A number that no piece can have, as a damaged file may hold, would go onto the board with the next placement.
    const auto queued = [&](const char* key) {
        // A missing key gives 1 quietly; a stored value outside 1 to 8 also becomes 1, but is
        // logged.
        const int number = file.GetInt(key, 1);
        if (IsPieceNumber(number)) return number;
        Log::Error("The saved game's queue holds {}; it holds a 1 instead", number);
        return 1;
    };
    board.queue = {queued("currentFirstNumberTag"), queued("currentSecondNumberTag"), queued("currentThirdNumberTag")};
    game.IsBuyBackLifeInGaming = file.GetInt("IsBuyBackLifeInGamingTag");
    game.isGameOver = file.GetInt("isGameOverTag") != 0;
    return true;
}

// The marker has a file of its own, so it can be set or cleared without rewriting the board.
void KeepFileManager::SaveIsValidKeepForGamingData(bool resumable) const {
    SaveDataFile file = SaveDataFile::Blank(TConst::IsValidKeepForGamingDataFile);
    file.Set(kMarkerKey, resumable ? 1 : 0);
    SaveLogged(file, TConst::IsValidKeepForGamingDataFile);
}

// Opens the file at each call, so the answer follows the disk and not a cached value.
bool KeepFileManager::GetIsValidKeepForGamingData() const {
    return SaveDataFile::Open(TConst::IsValidKeepForGamingDataFile).GetInt(kMarkerKey) != 0;
}

}  // namespace helvon::brisko
