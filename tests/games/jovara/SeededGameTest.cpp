/*
 * Plays 80 taps for each seed through the running app and checks after every tap that the board
 * and the pieces on screen agree. A round first closes the panels of an ended game, may pick up
 * the hammer, taps a cell and waits until IsIdle says the sequence is over; then
 * ViewsMatchTheBoard compares the two sides. The test picks its cells with Random as well, so an
 * added or dropped draw can change the rest of a seeded run.
 */
#include "engine/core/Random.h"
#include "engine/ui/graphics/Text.h"
#include "games/jovara/board/GameLogicMgr.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/play/ChessItem.h"
#include "games/jovara/play/MainPanel.h"
#include "games/jovara/record/PlayerManager.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"

namespace helvon::jovara {
namespace {

constexpr int kTaps = 80;

class SeededGame : public AppTest, public testing::WithParamInterface<uint64_t> {
protected:
    SeededGame() {
        ChooseLanguageIn(home.Path());
        setup.settings.sdk.isAudit = true;
        setup.settings.auditScene = "JovaraScene";
    }

    static bool IsIdle() {
        const Ref<GameLogicMgr> logic = GameLogicMgr::Instance();
        const Ref<PanelManager> panels = PanelManager::Instance();
        return logic && panels && !logic->OperationFlag && !panels->MainPanel->IsDropping();
    }

    // As a player would play: a cell where a tap merges, on a copy of the board, or any cell.
    static std::optional<Cell> Merging() {
        for (int row = 0; row < ChessBoard::kRows; ++row) {
            for (int column = 0; column < ChessBoard::kColumns; ++column) {
                ChessBoard board = GameLogicMgr::Instance()->board;
                board.ChangeChessInfoNum(row, column, 1);
                board.ClearSameItemList();
                board.DFS(row, column);
                if (board.sameChessList.size() >= 3) return Cell{row, column};
            }
        }
        return std::nullopt;
    }
    // The upper bounds are exclusive, as the results index rows and columns. As the argument of
    // value_or in the test, this runs even when Merging finds a cell, so two numbers are drawn
    // either way.
    static Cell Anywhere() { return {Random::Range(0, ChessBoard::kRows), Random::Range(0, ChessBoard::kColumns)}; }

    // Every cell has one shown piece, in its slot, with the cell's record and number.
    static testing::AssertionResult ViewsMatchTheBoard() {
        const ChessBoard& board = GameLogicMgr::Instance()->board;
        const MainPanel& screen = *PanelManager::Instance()->MainPanel;
        int shown = 0;
        for (int row = 0; row < ChessBoard::kRows; ++row) {
            for (int column = 0; column < ChessBoard::kColumns; ++column) {
                const std::string slot = fmt::format("MainPanel/Container/ChessContent/Slot{}{}", row, column);
                const Ref<ChessItem> item = screen.ItemAt({row, column});
                const ChessInfo& info = board.At({row, column});
                // Comparing with a record rebuilt from the position shows that the stored row and
                // column were updated when a piece dropped. A number below 1 would be a gap left
                // unfilled.
                if (info != ChessInfo(row, column, info.num) || info.num < 1)
                    return testing::AssertionFailure() << slot << " holds " << info.num;
                if (!item || item->Info() != info || !item->GetObject().IsActiveInHierarchy())
                    return testing::AssertionFailure() << slot << " shows no view of its record";
                if (item->GetTransform().Parent() != &Player::Find(slot).GetTransform())
                    return testing::AssertionFailure() << slot << "'s view stands elsewhere";
                if (item->_numText->GetText() != std::to_string(info.num))
                    return testing::AssertionFailure() << slot << " shows " << item->_numText->GetText();
                // Counted over all slots, so a piece left behind in one of them takes the sum
                // above 30 even when each ItemAt is right.
                shown += static_cast<int>(Player::ActiveChildren(Player::Find(slot)).size());
            }
        }
        if (shown != ChessBoard::kCells) return testing::AssertionFailure() << shown << " pieces show";
        return testing::AssertionSuccess();
    }
};

INSTANTIATE_TEST_SUITE_P(Seeds, SeededGame, testing::Values(1, 2, 3, 4));

TEST_P(SeededGame, KeepsThirtyPiecesThatMatchTheBoardAfterEverySequence) {
    Launch(GetParam());
    ASSERT_TRUE(Player::WaitUntil([] { return Player::IsVisible("GuildPanel"); }, 10));
    // Without a saved record the app opens the tutorial. The test leaves it by hand, clearing the
    // flag as well as hiding the panel, and then opens the board itself.
    GameLogicMgr::Instance()->IsGuilding = false;
    Player::Find("GuildPanel").SetActive(false);
    PanelManager::Instance()->ShowPanel(PanelEnum::MainPanel);
    ASSERT_TRUE(Player::WaitUntil([] { return Player::IsVisible("MainPanel/Container/ChessContent/Slot00/#1"); }, 5));

    int games = 1;
    int longestChain = 0;
    for (int tap = 0; tap < kTaps; ++tap) {
        // Giving up a revive can bring up the result, so RevivePanel is handled before
        // ResultPanel.
        if (Player::IsVisible("RevivePanel")) Player::Tap("RevivePanel/Window/GiveUpBtn");
        if (Player::IsVisible("ResultPanel")) {
            Player::Tap("ResultPanel/Window/PlayBtn");
            ++games;
        }
        // Taps 3, 10, 17 and so on pick up the hammer, unless it is still in hand; a second press
        // would only be refused.
        if (tap % 7 == 3 && GameLogicMgr::Instance()->HammerFlag == false) Player::Tap("MainPanel/Props/HammerBtn");
        // Blind taps end the first game soon; the next is played for merges.
        const Cell cell = games > 1 && tap % 2 ? Merging().value_or(Anywhere()) : Anywhere();
        Player::Tap(fmt::format("MainPanel/Container/ChessContent/Slot{}{}/ChessItem(Clone)", cell.row, cell.column));
        ASSERT_TRUE(Player::WaitUntil(
            [&] {
                // The count is read at each poll while HitArea is visible, because it is hidden
                // again once the sequence ends.
                if (Player::IsVisible("MainPanel/HitArea"))
                    longestChain = std::max(longestChain, std::stoi(Player::TextOf("MainPanel/HitArea/Count")));
                return IsIdle();
            },
            120))
            << "tap " << tap;
        ASSERT_TRUE(ViewsMatchTheBoard()) << "after tap " << tap << " of game " << games;
    }
    EXPECT_GT(games, 1);
    EXPECT_GE(longestChain, 2);
    EXPECT_GT(PlayerManager::Instance()->GetPlayer().HighScore, 0);
}

}  // namespace
}  // namespace helvon::jovara
