/*
 * Saves the player record and the running game to files and reads them back into separate objects,
 * so that a value counts as kept when it has passed through the disk. Each test gets a temporary
 * folder from the fixture and so begins without saves. The player record and the running game are
 * saved and loaded by separate calls, and a mark tells whether a running game can be resumed. The
 * later steps feed in empty and damaged boards, which must still load, with bad values replaced
 * and errors logged.
 */
#include "games/brisko/records/KeepFileManager.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "games/brisko/records/TConst.h"
#include "platform/SaveData.h"
#include "support/AppTest.h"
#include "support/WorldTest.h"

namespace helvon::brisko {
namespace {

// One const object serves all the tests, so they can call const methods alone; a test finds its
// saves again through the folder that its fixture installed.
const KeepFileManager keepFileManager;

class KeepFileManagerTest : public WorldTest {
protected:
    // The folder is declared further down but, being a member, is built before this body runs, so
    // its path is ready here.
    KeepFileManagerTest() { Settings::Install(TestSettings(home.Path())); }

    TemporaryFolder home;
};

TEST_F(KeepFileManagerTest, AFirstLaunchHasNothingAndDatesNotYetReached) {
    GameDataManager record;
    // A leftover value: loading without a file must overwrite the record, not leave it as it was.
    record.diamondsNumber = 9;
    keepFileManager.LoadGolbalGameData(record);
    EXPECT_EQ(record.diamondsNumber, 0);
    EXPECT_EQ(record.backLifePropertyNumber, 0);
    // A start date that was never saved loads as a day far ahead, so comparing it with today does
    // not take it for a date that has passed.
    EXPECT_EQ(record.goldMonthlyCardStartComputeTime, "3000-12-31");
    EXPECT_EQ(record.lastEverydayGetBackLifeTime, "3000-12-31");
    EXPECT_EQ(record.currentWelfareEndTime, "");
    // The defaults are not all zero: without a save this number has to come out as 1.
    EXPECT_EQ(record.isFirstGame, 1);
    EXPECT_FALSE(keepFileManager.GetIsValidKeepForGamingData());
}

TEST_F(KeepFileManagerTest, ThePlayerRecordComesBackWhole) {
    GameDataManager saved = GameDataManager::Fresh();
    // Counting up gives the 18 numbers different values, from 1 for diamondsNumber to 18 for
    // isFirstGame, so two fields stored under each other's tag would show. The claimed marks get
    // numbers such as 11 too, so they must come back as plain integers, not cut to 0 or 1.
    int next = 1;
    for (int* field : {&saved.diamondsNumber, &saved.totalRechargeDiamondsNumber, &saved.historyMostHighScore,
                       &saved.bombPropertyNumber, &saved.hammerPropertyNumber, &saved.refreshPropertyNumber,
                       &saved.backLifePropertyNumber, &saved.goldMonthlyCardDays, &saved.silverMonthlyCardDays,
                       &saved.copperMonthlyCardDays, &saved.isGoldMonthlyCardClaimed, &saved.isSilverMonthlyCardClaimed,
                       &saved.isCopperMonthlyCardClaimed, &saved.isWelfare1Claimed, &saved.isWelfare2Claimed,
                       &saved.isWelfare3Claimed, &saved.isWelfare4Claimed, &saved.isFirstGame})
        *field = next++;
    saved.palyerAccount = "ann";
    saved.goldMonthlyCardStartComputeTime = "2026-01-01";
    saved.silverMonthlyCardStartComputeTime = "2026-01-02";
    saved.copperMonthlyCardStartComputeTime = "2026-01-03";
    saved.goldMonthlyCardClaimTime = "2026-02-01";
    saved.silverMonthlyCardClaimTime = "2026-02-02";
    saved.copperMonthlyCardClaimTime = "2026-02-03";
    saved.currentWelfareEndTime = "2030-12-31";
    saved.lastEverydayGetBackLifeTime = "2026-03-01";
    keepFileManager.SaveGolbalGameData(saved);

    GameDataManager loaded;
    keepFileManager.LoadGolbalGameData(loaded);
    // Gathers the fields of a record into one tuple, so a single comparison covers them. A field
    // added to GameDataManager stays untested until it is added here and given a value above.
    const auto fields = [](const GameDataManager& r) {
        return std::tuple(r.palyerAccount, r.diamondsNumber, r.totalRechargeDiamondsNumber, r.historyMostHighScore,
                          r.bombPropertyNumber, r.hammerPropertyNumber, r.refreshPropertyNumber,
                          r.backLifePropertyNumber, r.goldMonthlyCardDays, r.silverMonthlyCardDays,
                          r.copperMonthlyCardDays, r.goldMonthlyCardStartComputeTime,
                          r.silverMonthlyCardStartComputeTime, r.copperMonthlyCardStartComputeTime,
                          r.goldMonthlyCardClaimTime, r.silverMonthlyCardClaimTime, r.copperMonthlyCardClaimTime,
                          r.isGoldMonthlyCardClaimed, r.isSilverMonthlyCardClaimed, r.isCopperMonthlyCardClaimed,
                          r.currentWelfareEndTime, r.isWelfare1Claimed, r.isWelfare2Claimed, r.isWelfare3Claimed,
                          r.isWelfare4Claimed, r.lastEverydayGetBackLifeTime, r.isFirstGame);
    };
    EXPECT_EQ(fields(loaded), fields(saved));
    const std::string text = ReadFile(home / "savedata/globalGameDataFile58.txt");
    // Looks at the raw text, as the order of the tags in the file is fixed too. palyerAccountTag
    // must keep this spelling: a search that misses returns npos, the largest size, and the
    // comparison fails.
    EXPECT_LT(text.find("palyerAccountTag"), text.find("historyMostHighScoreTag"));
    EXPECT_LT(text.find("totalRechargeDiamondsNumberTag"), text.find("isFirstGameTag"));
}

TEST_F(KeepFileManagerTest, TheRunningGameIsWrittenThenMarkedAndComesBack) {
    CurrentGamingData game;
    game.currentScore = 120;
    game.nowPropertyUseNumberCurrentLevel = 7;
    game.nowBackLifeUseNumberCurrentLevel = 1;
    game.IsBuyBackLifeInGaming = 1;
    game.isGameOver = true;
    // The braces hold the pieces, then the frame, then the queue. The second piece sits at (cos
    // 60°, sin 60°, 0), so a position that lost its decimals in the file would not match.
    const BoardSnapshot board{{{0, 3, {1, 0, 0}}, {0, 8, {0.5F, 0.8660254F, 0}}}, {1, 0, 0}, {2, 5, 6}};
    keepFileManager.SaveCurrentGamingData(game, board);
    // The test has not set the mark itself; saving the game does.
    EXPECT_TRUE(keepFileManager.GetIsValidKeepForGamingData());

    CurrentGamingData loaded;
    BoardSnapshot restored;
    ASSERT_TRUE(keepFileManager.LoadRunningGame(loaded, restored));
    EXPECT_EQ(loaded.currentScore, 120);
    EXPECT_EQ(loaded.nowPropertyUseNumberCurrentLevel, 7);
    EXPECT_EQ(loaded.nowBackLifeUseNumberCurrentLevel, 1);
    EXPECT_EQ(loaded.IsBuyBackLifeInGaming, 1);
    // A finished game is still loaded, with its end noted; being over does not make
    // LoadRunningGame return false.
    EXPECT_TRUE(loaded.isGameOver);
    ASSERT_EQ(restored.pieces.size(), 2U);
    EXPECT_EQ(restored.pieces[1].number, 8);
    EXPECT_EQ(restored.pieces[1].position, board.pieces[1].position);
    EXPECT_EQ(restored.frame, board.frame);
    EXPECT_EQ(restored.queue, board.queue);

    keepFileManager.SaveIsValidKeepForGamingData(false);
    EXPECT_FALSE(keepFileManager.GetIsValidKeepForGamingData());
    keepFileManager.SaveCurrentGamingData(CurrentGamingData{},
                                          BoardSnapshot{});  // An empty board still keeps frame and queue.
    ASSERT_TRUE(keepFileManager.LoadRunningGame(loaded, restored));
    // The snapshot is reused and held two pieces from the first load, so loading has to empty the
    // list and not add to it.
    EXPECT_TRUE(restored.pieces.empty());
    EXPECT_EQ(restored.queue, (std::array{1, 1, 1}));

    // A damaged queue holds no number that a piece cannot have.
    keepFileManager.SaveCurrentGamingData(CurrentGamingData{}, BoardSnapshot{.queue = {0, 9, 4}});
    ASSERT_TRUE(keepFileManager.LoadRunningGame(loaded, restored));
    // 0 and 9 lie outside the piece numbers and each becomes 1, while 4 keeps its place. Each
    // replacement logs one error, hence the 2 below; 8, used on the board above, is still a valid
    // number.
    EXPECT_EQ(restored.queue, (std::array{1, 1, 4}));
    EXPECT_EQ(log.Take(LogType::Error, "queue holds"), 2);

    // A damaged count reads no more pieces than the file could hold.
    SaveDataFile damaged = SaveDataFile::Open(TConst::CurrentGamingDataFile);
    // The file now claims over two billion pieces and holds none, so a loop that trusted the count
    // would run for ages and log an error for each missing piece.
    damaged.Set("fiveCornersCountTag", std::numeric_limits<int>::max());
    damaged.Save();
    ASSERT_TRUE(keepFileManager.LoadRunningGame(loaded, restored));
    EXPECT_TRUE(restored.pieces.empty());
    // An upper limit, not an exact number, leaves the loader free in how many missing pieces it
    // tries before it stops.
    EXPECT_LE(log.Take(LogType::Error, "lacks piece"), 20);
}

}  // namespace
}  // namespace helvon::brisko
