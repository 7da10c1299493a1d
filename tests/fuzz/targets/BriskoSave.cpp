#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "fuzz/FuzzTarget.h"
#include "games/brisko/board/Board.h"
#include "games/brisko/board/BoardEvents.h"
#include "games/brisko/cards/MonthlyCardManager.h"
#include "games/brisko/records/CurrentGamingData.h"
#include "games/brisko/records/KeepFileManager.h"
#include "games/brisko/records/TConst.h"
#include "games/brisko/tables/ScoreTable.h"
#include "games/brisko/tables/TextTable.h"
#include "platform/Settings.h"

namespace helvon::brisko {
namespace {

const KeepFileManager keepFileManager;
const MonthlyCardManager monthlyCardManager;

constexpr std::string_view kFileBreak = "\n--8<--\n";
constexpr const char* kScores =
    "count,factor,base\n1,1,5\n2,2,5\n3,3,5\n4,4,5\n5,5,5\n6,6,5\n7,7,5\n8,8,5\n9,9,5\nb,2,10\n";

}  // namespace

// Brisko's three save files as a kill, a full disk or a hand may have left them: the player record, the running game
// and its marker, one after another in the input, parted by a line "--8<--". They are read as the game reads them at
// its start, the cards' days are counted, the running game is laid on the board and played a little, and what the board
// then holds is saved and read again as it was.
HELVON_FUZZ_TARGET(BriskoSave) {
    FuzzWorld();
    const std::string folder = Settings::Current().home + "/savedata";
    RemoveFolder(folder);
    MakeFolders(folder);
    std::string_view rest = input;
    for (const char* name :
         {TConst::GlobalGameDataFile, TConst::CurrentGamingDataFile, TConst::IsValidKeepForGamingDataFile}) {
        const size_t end = rest.find(kFileBreak);
        WriteFile(folder + "/" + name, rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + kFileBreak.size());
    }

    GameDataManager record;
    keepFileManager.LoadGolbalGameData(record);
    monthlyCardManager.ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(record, "2027-01-04");
    CurrentGamingData game;
    BoardSnapshot saved;
    if (!keepFileManager.GetIsValidKeepForGamingData() || !keepFileManager.LoadRunningGame(game, saved)) return;

    const ScoreTable scores = ScoreTable::Read(TextTable(kScores), "score");
    BoardEvents events;
    Board board(TGridsManager::Hexagon(3), scores, [](int) { return Random::Range(1, 8); }, game, events);
    board.Restore(saved);
    for (int direction = 1; direction <= 6; ++direction) {
        board.OnPlacedFrameClick();
        board.Swipe(direction);
        board.OnPlacedFrameUp();
        board.Advance(10);
    }

    const BoardSnapshot played = board.Snapshot();
    keepFileManager.SaveCurrentGamingData(game, played);
    CurrentGamingData gameAgain;
    BoardSnapshot again;
    if (!keepFileManager.LoadRunningGame(gameAgain, again) || again.pieces.size() != played.pieces.size() ||
        again.queue != played.queue || gameAgain.currentScore != game.currentScore)
        FuzzFault("a running game does not read back as it was written");
}

}  // namespace helvon::brisko
