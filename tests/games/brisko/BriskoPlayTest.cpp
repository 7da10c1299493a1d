#include <gmock/gmock.h>

#include <cmath>
#include <csignal>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "games/brisko/records/KeepFileManager.h"
#include "games/brisko/records/TConst.h"
#include "support/DriveTest.h"

namespace helvon {
namespace {

using brisko::CurrentGamingData;
using brisko::GameDataManager;
using brisko::KeepFileManager;
using brisko::TConst;

const KeepFileManager keepFileManager;

class BriskoPlayTest : public DriveTest {
protected:
    BriskoPlayTest() {
        settings.sdk.purchase = SdkReply::Accept;
        Settings::Install(settings);
    }

    // A player past the rules with three, or `each`, of each prop and revive.
    static void SaveStockedPlayer(int each = 3) {
        GameDataManager record = GameDataManager::Fresh();
        record.isFirstGame = 0;
        record.hammerPropertyNumber = record.bombPropertyNumber = record.refreshPropertyNumber = each;
        record.backLifePropertyNumber = each;
        record.lastEverydayGetBackLifeTime = "2027-01-04";  // The day's free revive is taken.
        keepFileManager.SaveGolbalGameData(record);
    }

    // That player, and a running game that the next start resumes. Pieces are {q, r, number} on the board's axial
    // cells; the frame stands on the first.
    void Resume(const std::vector<std::array<int, 3>>& pieces, std::array<int, 3> queue,
                const CurrentGamingData& game = {}) const {
        SaveStockedPlayer();
        brisko::BoardSnapshot board{.queue = queue};
        for (const auto& [q, r, number] : pieces) board.pieces.push_back({0, number, At(q, r)});
        board.frame = board.pieces.front().position;
        keepFileManager.SaveCurrentGamingData(game, board);
    }

    static Vector3 At(int q, int r) {
        return {static_cast<float>(q) + static_cast<float>(r) / 2, static_cast<float>(r) * std::sqrt(3.0F) / 2, 0};
    }

    GameDataManager Player() const {
        GameDataManager record;
        keepFileManager.LoadGolbalGameData(record);
        return record;
    }

    // The test's own, for the save files of the runs' home folder.
    World files{Clock::Mode::Stepped};
};

TEST_F(BriskoPlayTest, BuysUsesEveryPropLosesRevivesAndLoses) {
    Drive("brisko_play.lua", {"--game", "brisko", "--seed", "3"});
}

TEST_F(BriskoPlayTest, ARunningGameComesBackAfterARestart) {
    Drive("brisko_leave.lua", {"--game", "brisko", "--seed", "5"});
    Drive("brisko_resume.lua", {"--game", "brisko", "--seed", "6"});
}

TEST_F(BriskoPlayTest, ClaimsACardOverSeveralDaysAndAWelfareGiftOnce) {
    const std::string log = Drive("brisko_cards.lua", {"--game", "brisko"});
    // The card bought, claimed, and pressed again once claimed; then diamonds bought.
    for (const char* line : {"[info] 充值\n", "[info] Claim\n", "[info] Claimed\n"})
        EXPECT_TRUE(Contains(log, line)) << line;
    Drive("brisko_cards_later.lua", {"--game", "brisko", "--days-later", "3"});
    Drive("brisko_cards_ended.lua", {"--game", "brisko", "--days-later", "40"});
}

// With a store that never answers by itself, on the menu's shop, the cards and the board's shop.
TEST_F(BriskoPlayTest, EveryPackTappedIsSentAndOnlyASuccessCreditsTheLastOnce) {
    settings.sdk.purchase = SdkReply::Ignore;
    CurrentGamingData lost;
    lost.IsBuyBackLifeInGaming = 1;
    Resume({{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {-1, 1, 4}}, {1, 1, 1}, lost);
    SaveStockedPlayer(0);  // No revive: the revive window leads to the board's shop.
    Drive("brisko_answers.lua", {"--game", "brisko"});
    EXPECT_EQ(Player().diamondsNumber, 650 + 120 + 120);  // The second pack of 120 came while the welfare showed.
}

TEST_F(BriskoPlayTest, ABombOnAPieceThatABlastTakesLocksNothing) {
    Resume({{0, 0, 5}, {1, 1, 7}, {2, -1, 7}, {2, 0, 3}}, {7, 1, 1});
    Drive("brisko_bomb_merged.lua", {"--game", "brisko"});
}

TEST_F(BriskoPlayTest, APropOrARevivePlayedJustBeforeAClosePersistsWithItsEffect) {
    Resume({{0, 0, 1}, {-2, 0, 2}, {-2, 2, 3}}, {1, 2, 3});
    Drive("brisko_props_closed.lua", {"--game", "brisko"});

    CurrentGamingData lost;
    lost.IsBuyBackLifeInGaming = 1;  // Saved on the way to the shop for a revive.
    Resume({{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {-1, 1, 4}}, {1, 1, 1}, lost);
    Drive("brisko_revive_closed.lua", {"--game", "brisko"});
    EXPECT_EQ(Player().backLifePropertyNumber, 2);
}

TEST_F(BriskoPlayTest, ALostGameClosedAtTheGameOverTipComesBackLostOrNotAtAll) {
    // The frame beside a corner whose other two neighbours are taken: the next piece there loses.
    const std::vector<std::array<int, 3>> board{{2, 0, 5}, {2, 1, 6}, {3, -1, 4}};
    Resume(board, {1, 1, 1});
    Drive("brisko_lost_closed.lua", {"--game", "brisko"});

    CurrentGamingData noRevives;
    noRevives.nowBackLifeUseNumberCurrentLevel = 0;
    Resume(board, {1, 1, 1}, noRevives);
    Drive("brisko_lost_ended.lua", {"--game", "brisko"});
}

TEST_F(BriskoPlayTest, EachDamagedRecordIsKeptBesideTheEarlierOnes) {
    const std::string record = home / (std::string("savedata/") + TConst::GlobalGameDataFile);
    for (const char* damaged : {"{\"first", "{\"second"}) {
        WriteFile(record, damaged);
        const std::string log = Drive("brisko_menu.lua", {"--game", "brisko"});
        EXPECT_TRUE(Contains(log, "cannot be read")) << log;
    }
    EXPECT_EQ(ReadFile(record + ".damaged"), "{\"first");
    EXPECT_EQ(ReadFile(record + ".damaged2"), "{\"second");
}

TEST_F(BriskoPlayTest, AGameThatCouldNotBeWrittenIsNotOfferedToContinue) {
    SaveStockedPlayer();
    MakeFolders(home / (std::string("savedata/") + TConst::CurrentGamingDataFile));  // Where the game would be written.
    const std::string log = Drive("brisko_unsaved.lua", {"--game", "brisko"});
    EXPECT_TRUE(Contains(log, "could not be written")) << log;
}

TEST_F(BriskoPlayTest, DiamondsSpentLowerTheRechargedTotalByAsMuch) {
    SaveStockedPlayer();
    GameDataManager record = Player();
    record.diamondsNumber = 100;
    record.totalRechargeDiamondsNumber = 10;
    keepFileManager.SaveGolbalGameData(record);
    Drive("brisko_buy_hammer.lua", {"--game", "brisko"});
    EXPECT_EQ(Player().diamondsNumber, 70);
    EXPECT_EQ(Player().totalRechargeDiamondsNumber, -20);
}

TEST_F(BriskoPlayTest, APressOffTheFrameWithAPropArmedStillStartsTheGesture) {
    Resume({{0, 0, 1}, {-1, 0, 2}}, {3, 1, 1});
    Drive("brisko_armed_swipe.lua", {"--game", "brisko"});
}

TEST_F(BriskoPlayTest, APressBesideThePiecesWithTheBombArmedBringsBackThePropBarBesideItsMode) {
    Resume({{0, 0, 1}, {-1, 0, 2}}, {3, 1, 1});
    Drive("brisko_bomb_bar.lua", {"--game", "brisko"});
}

TEST_F(BriskoPlayTest, AQueueThatMovedOnComesBackMovedOn) {
    Resume({{0, 0, 1}}, {2, 3, 4});
    Drive("brisko_queue_closed.lua", {"--game", "brisko"});
}

TEST_F(BriskoPlayTest, ARefreshWhileTheQueueMovesCostsNothing) {
    Resume({{0, 0, 1}}, {2, 3, 4});
    Drive("brisko_refresh_twice.lua", {"--game", "brisko"});
    EXPECT_EQ(Player().refreshPropertyNumber, 1);
}

TEST_F(BriskoPlayTest, APropWonMidChainAndAClosePersistWithTheMergeThatWonIt) {
    CurrentGamingData nearBand;
    nearBand.currentScore = 295;
    Resume({{0, 0, 5}, {2, 0, 2}, {1, 1, 2}}, {2, 1, 1}, nearBand);
    Drive("brisko_reward_closed.lua", {"--game", "brisko"});
}

TEST_F(BriskoPlayTest, AGameLeftInTheMiddleOfAChainComesBackAtTheChainsEndOrBeforeIt) {
    // A 2 placed right of the 5 joins the 2s beside that cell; the grown piece takes the 3, the 4 and the 5 in turn,
    // one every 0.6 s.
    const std::vector<std::array<int, 3>> board{{0, 0, 5}, {2, 0, 2}, {2, -1, 2}, {1, 1, 3}, {0, 1, 4}};
    for (const char* at : {"0.3", "0.9", "1.5", "2.1", "3.0"}) {
        SCOPED_TRACE(at);
        setenv("CHAIN_AT", at, 1);
        for (const char* script : {"brisko_chain_home.lua", "brisko_chain_closed.lua"}) {
            Resume(board, {2, 1, 1});
            Drive(script, {"--game", "brisko"});
        }
        Resume(board, {2, 1, 1});
        EXPECT_EQ(
            Interrupt("brisko_chain_killed.lua", "BRISKO left in the chain", SIGKILL, {"--game", "brisko"}).status,
            128 + SIGKILL);
        if (std::string(at) == "3.0") setenv("CHAIN_ENDED", "1", 1);
        Drive("brisko_chain_back.lua", {"--game", "brisko"});
        unsetenv("CHAIN_ENDED");
    }
    unsetenv("CHAIN_AT");
}

TEST_F(BriskoPlayTest, AChainThatEndsInABombIsLeftAsItsEndLeavesIt) {
    // The new 6 between two 6s makes a 7 beside the 7: an 8 at 1.2 s, whose blast takes it and the 1 a second later.
    for (const char* leave : {"close", "home"}) {
        for (const char* at : {"0.3", "1.5"}) {
            SCOPED_TRACE(std::string(leave) + " at " + at);
            setenv("CHAIN_LEAVE", leave, 1);
            setenv("CHAIN_AT", at, 1);
            Resume({{0, 0, 1}, {2, 0, 6}, {2, -1, 6}, {1, 1, 7}}, {6, 1, 1});
            Drive("brisko_bomb_chain.lua", {"--game", "brisko"});
        }
    }
    unsetenv("CHAIN_LEAVE");
    unsetenv("CHAIN_AT");
}

TEST_F(BriskoPlayTest, PlayAgainstTheBoardWithClosesInBetweenKeepsWhatItShows) {
    SaveStockedPlayer(30);
    for (const char* seed : {"1", "2", "3", "4"}) Drive("brisko_restarts.lua", {"--game", "brisko", "--seed", seed});
}

}  // namespace
}  // namespace helvon
