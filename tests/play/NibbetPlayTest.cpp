/*
 * Plays whole games by Lua scripts and judges each run by two traces, the lines it logged and the
 * player record in its save file. A test first sets what the run will find, such as the record,
 * the language, the screen, the store's answer or environment variables, then starts the script
 * and reads the save afterwards. The home folder lasts through a test, so a second run carries on
 * from what the first one saved.
 */
#include <csignal>
#include <cstdlib>
#include <tuple>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Json.h"
#include "games/nibbet/record/PlayerInfo.h"
#include "support/DriveTest.h"

namespace helvon::nibbet {
namespace {

// A field whose inner 4x4 is given row by row as kinds; the rings are covered as on a fresh board.
std::string Field(const std::vector<std::string>& inner) {
    // Each of the 36 cells is written as kind,state. Rows 2 to 5 of columns 1 to 4 are open, with
    // state 1; row 0 and column 0 get 3, and the other covered cells 2. With "3511" as the first
    // inner row, row 2 becomes 1,3|3,1|5,1|1,1|1,1|1,2. `inner` must hold four strings of four
    // digits, as it is indexed directly.
    std::vector<std::string> cells;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column) {
            const bool hidden = row == 0 || column == 0;
            const bool open = row >= 2 && column >= 1 && column <= 4;
            const int kind = open ? inner[static_cast<size_t>(row - 2)][static_cast<size_t>(column - 1)] - '0' : 1;
            cells.push_back(fmt::format("{},{}", kind, open ? 1 : hidden ? 3 : 2));
        }
    return Join(cells, "|");
}

// The line of the log from the first `start` on, empty when there is none.
std::string LineOf(const std::string& log, const std::string& start) {
    const size_t at = log.find(start);
    // On a last line without a newline the count comes out huge, and substr stops at the end of
    // the log.
    return at == std::string::npos ? "" : log.substr(at, log.find('\n', at) - at);
}

class NibbetPlay : public DriveTest {
protected:
    // The store accepts by default; a test that wants another answer sets it before calling Play.
    NibbetPlay() { settings.sdk.purchase = SdkReply::Accept; }

    std::string Save() const { return home / "helvon/NibbetPlayerInfos/player/ACCOUNT.data"; }
    void Prepare(const PlayerInfo& record) const {
        MakeFolders(ParentFolder(Save()));
        WriteFile(Save(), ToJson(record));
    }
    PlayerInfo Saved() const { return FromJson<PlayerInfo>(ReadFile(Save())); }
    std::string Play(const std::string& script, const std::vector<std::string>& more = {}) {
        std::vector<std::string> options{"--game", "nibbet"};
        options.insert(options.end(), more.begin(), more.end());
        return Drive(script, options);
    }
    static PlayerInfo Player() {
        PlayerInfo record;
        record.PlayerAccount = "player";
        record.AtlasList = "1|1|0|0|0|0|1|0|0";
        record.FundList = "0|0|0|0|0|0|0|0|0";
        return record;
    }
};

TEST_F(NibbetPlay, SeededWholeGamesKeepTheirPiecesInStepWithTheBoard) {
    // The later games in Chinese, whose texts must fit too.
    for (const auto [seed, language] : {std::pair{"1", "1"}, {"2", "2"}, {"3", "2"}}) {
        // Only the preferences are written anew for each game. The save is left alone, so the
        // coins checked at the end may come from any of the three.
        WriteFile(home / "prefs.json",
                  fmt::format(R"({{"HAS_CHOOSE_LANGUAGE": "true", "ChooseLanguage": "{}"}})", language));
        const std::string log = Play("nibbet_game.lua", {"--seed", seed});
        EXPECT_THAT(log, testing::HasSubstr("NIBBET game over"));
    }
    EXPECT_GT(Saved().Coins, 0);
}

TEST_F(NibbetPlay, APestEatsACropAndChainsOpenBothRings) {
    PlayerInfo record = Player();
    record.Score = record.HighScore = 990;
    record.ActionForce = 40;
    record.ChessInfos = Field({"3511", "5411", "4311", "9211"});
    Prepare(record);
    EXPECT_THAT(Play("nibbet_rings.lua"), testing::HasSubstr("NIBBET rings open"));
    EXPECT_EQ(Saved().IsOpen66Chess, 1);
}

TEST_F(NibbetPlay, TheFourPropsWorkOnTheField) {
    PlayerInfo record = Player();
    record.ActionForce = 10;
    record.Stick = record.Insecticide = record.Weeding = record.Harvest = 2;
    record.ChessInfos = Field({"1217", "2117", "1712", "2121"});
    Prepare(record);
    Play("nibbet_props.lua");
    const PlayerInfo saved = Saved();
    // Of the eight props, 3 must remain, so the script uses up five. The sum does not tell which
    // kinds were spent.
    EXPECT_EQ(saved.Stick + saved.Insecticide + saved.Weeding + saved.Harvest, 3);
}

TEST_F(NibbetPlay, AStickThatLeavesNoChainEndsTheGameOnItsResult) {
    PlayerInfo record = Player();
    record.Score = record.HighScore = 500;
    record.ActionForce = 10;
    record.Stick = 1;
    record.ChessInfos = Field({"3425", "5263", "2134", "7641"});
    Prepare(record);
    // The seed makes the run repeatable, so that the field is again without a chain after the
    // stick. The record sets no coins, so the 50 saved are the result's gold, paid once.
    EXPECT_THAT(Play("nibbet_stick_ends.lua", {"--seed", "1"}),
                testing::HasSubstr("NIBBET after the stick: chain none result true gold 50"));
    EXPECT_EQ(Saved().Coins, 50);
    EXPECT_EQ(Saved().Stick, 0);
}

TEST_F(NibbetPlay, ADragOrAPropDuringAMoveStartsNoOther) {
    PlayerInfo record = Player();
    record.ActionForce = 10;
    record.Weeding = record.Insecticide = 2;
    record.ChessInfos = Field({"2222", "2222", "1711", "1171"});
    Prepare(record);
    const std::string log = Play("nibbet_busy.lua");
    // The eight 2s of the top rows make one chain: 8 carrots, score 160, and one move gone from
    // 10. Weeding still at 2 shows that the prop tried meanwhile did nothing. Used afterwards, it
    // costs one of itself but no move.
    EXPECT_THAT(log, testing::HasSubstr("NIBBET chain score 160 carrots 8 moves 9 weeding 2"));
    EXPECT_THAT(log, testing::HasSubstr("NIBBET weeding score 160 moves 9 weeding 1 insecticide 2"));
}

// In English and in Chinese, on a phone whose notch takes the top 90 pixels, every panel shows its texts whole and
// keeps what a player reads or taps below the notch.
class NibbetShopPlay : public NibbetPlay, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Languages, NibbetShopPlay, testing::Values("1", "2"),
                         [](const auto& info) { return std::string(info.param) == "1" ? "English" : "Chinese"; });

TEST_P(NibbetShopPlay, EveryKindOfPurchaseAndRewardReachesTheSaveWhole) {
    UseScreen({"NotchedPhone", 720, 1280, 90});
    WriteFile(home / "prefs.json",
              fmt::format(R"({{"HAS_CHOOSE_LANGUAGE": "true", "ChooseLanguage": "{}"}})", GetParam()));
    PlayerInfo record = Player();
    record.Coins = 100000;
    record.Diamonds = 1000;
    record.HighScore = 12000;
    Prepare(record);
    const std::string log = Play("nibbet_shop.lua");
    EXPECT_THAT(log, testing::HasSubstr("NIBBET shop done with 2680 diamonds"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("获取翻译失败")));
    const PlayerInfo saved = Saved();
    // From 1000 the balance rises by 1680. Of that 1560 count as recharged, so the other rewards
    // less the spending bring 120.
    EXPECT_EQ(saved.Diamonds, 2680);
    EXPECT_EQ(saved.RechargeDiamond, 1560);
    EXPECT_EQ(saved.FundList, "1|0|0|0|0|0|0|0|0");
    EXPECT_EQ(saved.ActivityClaimStatus, "1|0|0");
    EXPECT_EQ(saved.LastClaimSliverMonthCardDate, "2027-01-04");
    EXPECT_EQ(saved.WalfareClaimStatus, "Walfare_2027-01-04");
    // The board, the pause and the result on the same screen.
    EXPECT_THAT(Play("nibbet_game.lua", {"--seed", "1"}), testing::HasSubstr("NIBBET game over"));
}

TEST_F(NibbetPlay, AMonthCardCreditedWhileItsRowShowsIsShownOwnedUntilItsEnd) {
    const std::string log = Play("nibbet_card.lua");
    // Bought a moment after noon on the first day, for two days.
    EXPECT_THAT(log, testing::HasSubstr("NIBBET card Yours until 2027-01-06 12:00 | Days left: 2"));
    // Two days are 172800 seconds, which gives 1799236800; the 5 seconds allow for the moment
    // before the purchase.
    EXPECT_NEAR(Saved().SliverMonthCardDeadlineTime, 1799064000 + (2 * 86400), 5);
}

TEST_F(NibbetPlay, ARefusedPurchaseGivesNothing) {
    settings.sdk.purchase = SdkReply::Refuse;
    EXPECT_THAT(Play("nibbet_refused.lua"), testing::HasSubstr("NIBBET refused"));
    EXPECT_EQ(Saved().Diamonds, 0);
}

// With a store that never answers by itself, on the shop's packs, the card, the fund and the event.
TEST_F(NibbetPlay, EveryPurchaseTappedIsSentAndASuccessCreditsTheLastOnce) {
    settings.sdk.purchase = SdkReply::Ignore;
    EXPECT_THAT(Play("nibbet_answers.lua"), testing::HasSubstr("NIBBET answers done with 1380 diamonds"));
    EXPECT_EQ(Saved().Diamonds, 1380);
    EXPECT_EQ(Saved().RechargeDiamond, 1380);
}

TEST_F(NibbetPlay, ASavedBoardThatCannotGoOnIsNotResumed) {
    struct Case {
        const char* what;
        std::vector<std::string> field;
        const char* after;
    };
    for (const Case& test : {
             // Its result paid 50 gold as it ended; moves were left, yet no three of a kind touch.
             Case{"no chain left", {"1234", "5678", "9123", "4567"}, " score 0 moves 10"},
             // An empty open cell, which no move would refill: the game goes on with a fresh board.
             Case{"an empty cell", {"2221", "1033", "3311", "1122"}, " score 500 moves 5"},
         }) {
        PlayerInfo record = Player();
        record.Score = record.HighScore = 500;
        record.ActionForce = 5;
        record.Coins = 50;
        record.ChessInfos = Field(test.field);
        Prepare(record);
        const std::string log = Play("nibbet_resume.lua");
        // A board without a chain counts as a finished game, so a new one starts at score 0 with
        // 10 moves. An empty cell costs only the board: the saved 500 and 5 stay.
        EXPECT_THAT(log, testing::HasSubstr(test.after)) << test.what;
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(record.ChessInfos))) << test.what;
        // This is how Field writes an open cell of kind 0, the empty one.
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("0,1"))) << test.what;
        EXPECT_EQ(Saved().Coins, 50) << test.what;
    }
}

TEST_F(NibbetPlay, EachMoveIsSavedAsItEndsAndNoCloseOrKillKeepsHalfOfOne) {
    setenv("CLOSE", "close", 1);
    EXPECT_THAT(Play("nibbet_moves_saved.lua"), testing::HasSubstr("NIBBET the close kept the game before the move"));
    // The resume script must now make no move of its own, or its board would differ from the
    // interrupted run's.
    setenv("MOVES", "0", 1);
    // A killed process cannot tidy up and reports 128 + 9 = 137, while SIGTERM must end in an
    // orderly exit with 0. Either way the board resumed is the first one that the run logged.
    for (const auto [mode, signal, status] : {std::tuple{"hang", SIGKILL, 128 + SIGKILL}, {"term", SIGTERM, 0}}) {
        setenv("CLOSE", mode, 1);
        const Outcome ended = Interrupt("nibbet_moves_saved.lua", "NIBBET moving", signal, {"--game", "nibbet"});
        ASSERT_EQ(ended.status, status) << ended.log;
        EXPECT_EQ(LineOf(Play("nibbet_resume.lua"), "NIBBET board"), LineOf(ended.log, "NIBBET board")) << mode;
    }
}

TEST_F(NibbetPlay, AGameResumesAfterARestart) {
    setenv("MOVES", "2", 1);
    const std::string first = Play("nibbet_resume.lua");
    setenv("MOVES", "0", 1);
    const std::string again = Play("nibbet_resume.lua");
    // Two logs without the line would give equal empty strings, so its presence is checked before
    // the comparison.
    ASSERT_NE(LineOf(first, "NIBBET board"), "");
    EXPECT_EQ(LineOf(again, "NIBBET board"), LineOf(first, "NIBBET board"));
    // A new game has 10 moves, and two were made.
    EXPECT_THAT(LineOf(first, "NIBBET board"), testing::HasSubstr("moves 8"));
}

}  // namespace
}  // namespace helvon::nibbet
