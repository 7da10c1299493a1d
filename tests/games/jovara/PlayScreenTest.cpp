/*
 * Plays the board through the running app by taps on named scene objects, and compares the screen
 * with the player record and the GameLogicMgr board. The fixture prepares a record in saved; a
 * test may change it and then calls Start, which writes it to disk, launches the app and goes from
 * LoginPanel to the board. Refills and chains may run on long after a tap, so a test waits for
 * Settled before it reads a final state. Values read after a short Wait belong to the first merge.
 */
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "games/jovara/board/GameLogicMgr.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/play/MainPanel.h"
#include "games/jovara/record/PlayerManager.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"
#include "support/WorldTest.h"

namespace helvon::jovara {
namespace {

// No group of three anywhere; a tap on the 3 at the bottom left joins the two 4s above it.
constexpr const char* kBoard = "7|8|7|1|7|2|2|1|7|8|8|7|8|9|2|1|9|7|4|4|8|6|8|6|3|1|8|6|1|2";

class PlayScreen : public AppTest {
protected:
    PlayScreen() {
        ChooseLanguageIn(home.Path());
        setup.settings.sdk.isAudit = true;
        setup.settings.auditScene = "JovaraScene";
        // The record has to carry the account the app signs in with, since Start builds the file's
        // path from it.
        saved.account = setup.settings.sdk.account;
        saved.IsGuild = 1;
        saved.ChessInfos = kBoard;
        saved.reduceOne = saved.addTwo = saved.hammer = 3;
    }

    void Start() {
        WriteFile(home / ("helvon/JovaraPlayerInfos/" + saved.account + "/ACCOUNT.data"), ToJson(saved));
        Launch();
        ASSERT_TRUE(Player::WaitUntil([] { return Player::IsVisible("LoginPanel/PlayBtn"); }, 10));
        Player::Tap("LoginPanel/PlayBtn");
        ASSERT_TRUE(
            Player::WaitUntil([] { return Player::IsVisible("MainPanel/Container/ChessContent/Slot40/#1"); }, 5));
    }

    static void TapCell(int row, int column) {
        Player::Tap(fmt::format("MainPanel/Container/ChessContent/Slot{}{}/#1", row, column));
    }
    static MyPlayer& Record() { return PlayerManager::Instance()->GetPlayer(); }
    static GameLogicMgr& Logic() { return *GameLogicMgr::Instance(); }
    static bool Settled() { return !Logic().OperationFlag && !PanelManager::Instance()->MainPanel->IsDropping(); }
    // A cell where a tap merges, on a copy of the board.
    static Cell FindMerge() {
        for (int row = 0; row < ChessBoard::kRows; ++row) {
            for (int column = 0; column < ChessBoard::kColumns; ++column) {
                ChessBoard board = Logic().board;
                board.ChangeChessInfoNum(row, column, 1);
                board.ClearSameItemList();
                board.DFS(row, column);
                if (board.sameChessList.size() >= 3) return {row, column};
            }
        }
        throw Error("no tap merges");
    }
    std::string Toast() const { return Player::IsVisible("TopTip") ? Player::TextOf("TopTip") : ""; }

    MyPlayer saved;
};

class PlayScreenAlone : public WorldTest {};

TEST_F(PlayScreenAlone, WarnsWhenNoOwnerHoldsARecord) {
    // Just the panel with its Container and ChessContent, and no PlayerManager made to hold a
    // record.
    const Ref<SceneObject> screen = SceneObject::Create("MainPanel");
    SceneObject::Create("ChessContent", &SceneObject::Create("Container", &screen->GetTransform())->GetTransform());
    screen->AddComponent<MainPanel>();
    EXPECT_EQ(log.Take(LogType::Warning, " _playerData is null "), 1);
}

TEST_F(PlayScreen, AMergeScoresItsRemovedPiecesAndASequenceRefusesTheProps) {
    Start();
    // The 3 becomes a 4 and joins the 4s at (3, 0) and (3, 1). Two of the three pieces go, at 5
    // points each, and the tapped cell is left with 4 + 1 = 5. A merge costs no heart.
    TapCell(4, 0);
    Player::Wait(0.4);
    EXPECT_EQ(Record().Score, 10);
    EXPECT_EQ(Logic().board.At({4, 0}).num, 5);
    EXPECT_EQ(Record().HP, 5);
    EXPECT_TRUE(Player::IsVisible("MainPanel/HitArea"));
    ASSERT_TRUE(Player::WaitUntil(Settled, 120));
    EXPECT_FALSE(Player::IsVisible("MainPanel/HitArea"));
    EXPECT_EQ(Record().ChessInfos, Logic().board.ChessToString());

    // A sequence refuses the props and the pause button until it ends.
    const int hp = Record().HP;
    // The refill was random, so a merging cell has to be searched for. A tap that merges nothing
    // would cost a heart, and HP could then end below hp.
    const Cell merge = FindMerge();
    TapCell(merge.row, merge.column);
    const int reduceOne = Record().reduceOne;
    Player::Tap("MainPanel/Props/ReduceOneBtn");
    Player::Tap("MainPanel/PauseBtn");
    EXPECT_EQ(Record().reduceOne, reduceOne);
    EXPECT_FALSE(Player::IsVisible("LogoutPanel"));
    ASSERT_TRUE(Player::WaitUntil(Settled, 120));
    EXPECT_GE(Record().HP, hp);
}

TEST_F(PlayScreen, AScoreAtTheTopOfItsRangeStaysThere) {
    saved.Score = saved.HighScore = std::numeric_limits<int>::max() - 5;  // As a damaged save may hold it.
    Start();
    TapCell(4, 0);
    Player::Wait(0.4);
    EXPECT_EQ(Record().Score, std::numeric_limits<int>::max());
    EXPECT_EQ(Record().HighScore, std::numeric_limits<int>::max());
}

TEST_F(PlayScreen, MinusOneOnAOneSpendsThePropAndChangesNothing) {
    Start();
    Player::Tap("MainPanel/Props/ReduceOneBtn");
    EXPECT_TRUE(Logic().ReduceFlag);
    EXPECT_EQ(Record().reduceOne, 2);
    EXPECT_EQ(Record().LeftPropCount, 19);
    // (0, 3) already holds a 1, and the prop does not lower it further. The prop was spent when
    // its button was tapped, not when it is used on a cell, and unlike a plain tap it costs no
    // heart.
    TapCell(0, 3);
    Player::Wait(1);
    EXPECT_EQ(Logic().board.At({0, 3}).num, 1);
    EXPECT_FALSE(Logic().ReduceFlag);
    EXPECT_EQ(Record().HP, 5);
    EXPECT_EQ(Record().reduceOne, 2);
}

TEST_F(PlayScreen, ThePropsRefuseWithTheirToasts) {
    saved.HP = 4;
    saved.LeftPropCount = 1;
    Start();
    // This tap uses up the last prop of the game, yet the hammer is refused because a prop is in
    // use: that check comes before the count.
    Player::Tap("MainPanel/Props/AddTwoBtn");
    Player::Tap("MainPanel/Props/HammerBtn");
    EXPECT_EQ(Toast(), "A prop is already in use");
    Player::Wait(1);
    Player::Tap("MainPanel/PauseBtn");
    EXPECT_EQ(Toast(), "A prop is already in use");
    EXPECT_FALSE(Player::IsVisible("LogoutPanel"));

    // Plus two without a group costs a heart like a plain tap.
    TapCell(0, 0);
    // 7 + 2 = 9 matches neither the 8 nor the 2 beside it.
    EXPECT_EQ(Logic().board.At({0, 0}).num, 9);
    ASSERT_TRUE(Player::WaitUntil(Settled, 10));
    EXPECT_EQ(Record().HP, 3);
    Player::Wait(1);
    Player::Tap("MainPanel/Props/HeartBtn");
    EXPECT_EQ(Toast(), "No more props in this game");
    EXPECT_EQ(Record().HP, 3);
    Record().LeftPropCount = 1;
    // With a prop left again, the full hearts are what the button refuses for.
    Record().HP = 5;
    Player::Wait(1);
    Player::Tap("MainPanel/Props/HeartBtn");
    EXPECT_EQ(Toast(), "Already full");
}

TEST_F(PlayScreen, WithoutItsPanelRegistryAButtonThatOpensAPanelDoesNothing) {
    saved.life = 0;
    Start();
    DestroyImmediate(PanelManager::Instance());
    Player::Tap("MainPanel/PauseBtn");
    Player::Tap("MainPanel/Props/HeartBtn");
    // Settled reads PanelManager, which is gone by now, so a fixed wait takes its place.
    Player::Wait(0.5);
    EXPECT_FALSE(Player::IsVisible("LogoutPanel"));
    EXPECT_FALSE(Player::IsVisible("ShopPanel"));
}

TEST_F(PlayScreen, TheLastHeartBringsTheBannerThenTheRevive) {
    saved.HP = 1;
    saved.rvitalizer = 1;
    Start();
    // The 7 becomes an 8 and makes only a pair with the 8 at (0, 1), so the last heart goes.
    TapCell(0, 0);
    ASSERT_TRUE(Player::WaitUntil([] { return Player::IsVisible("GameOverPanel"); }, 1));
    ASSERT_TRUE(Player::WaitUntil([] { return Player::IsVisible("RevivePanel"); }, 1));
    EXPECT_FALSE(Player::IsVisible("GameOverPanel"));
    EXPECT_EQ(log.Take(LogType::Warning, "ShowPopPanel RevivePanel"), 1);

    // A panel without an entry in the registry gives a logged error, not a crash.
    PanelManager::Instance()->ShowPopPanel(PanelEnum::CongratulationsPanel);
    EXPECT_EQ(log.Take(LogType::Error, "不存在key ：CongratulationsPanel"), 1);
}

}  // namespace
}  // namespace helvon::jovara
