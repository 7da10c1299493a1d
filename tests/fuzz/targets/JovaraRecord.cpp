#include "fuzz/FuzzedRecord.h"
#include "games/jovara/board/ChessBoard.h"
#include "games/jovara/economy/Offers.h"
#include "games/jovara/record/PlayerManager.h"

namespace helvon::jovara {
namespace {

// A tap on each cell of a restored board, merged as the play screen merges it: the group goes, the tapped piece
// grows by one, the columns drop and the holes refill; then the chains that follow, as far as they go.
void PlayOver(ChessBoard& board) {
    constexpr int kMostChains = 50;
    const auto merge = [&](Cell anchor) {
        for (const ChessInfo& info : board.sameChessList)
            if (Cell{info.row, info.column} != anchor) board.At({info.row, info.column}) = ChessInfo();
        board.ChangeChessInfoNum(anchor.row, anchor.column, 1);
        board.ItemsDrop();
        for (int row = 0; row < ChessBoard::kRows; ++row)
            for (int column = 0; column < ChessBoard::kColumns; ++column)
                if (board.At({row, column}).IsEmpty()) board.Refill({row, column});
    };
    for (int row = 0; row < ChessBoard::kRows; ++row)
        for (int column = 0; column < ChessBoard::kColumns; ++column) {
            board.ClearSameItemList();
            board.DFS(row, column);
            if (board.sameChessList.size() < 2) continue;
            merge({row, column});
            for (int chain = 0; chain < kMostChains; ++chain) {
                const std::optional<Cell> anchor = board.FindChainAnchor();
                if (!anchor) break;
                merge(*anchor);
            }
        }
}

}  // namespace

// A Jovara record as a kill, a full disk or a hand may have left it, read as the game reads it at sign-in and at the
// start of a game: the record, its board, played on, and its month cards. What could be read is saved and read again
// as it was.
HELVON_FUZZ_TARGET(JovaraRecord) {
    FuzzRecordFile<PlayerManager>(input, [](PlayerManager&, MyPlayer& player) {
        if (const std::optional<ChessBoard::Grid> grid = ChessBoard::StringToChess(player.ChessInfos)) {
            ChessBoard board;
            board.chessList = *grid;
            const std::string text = board.ChessToString();
            const std::optional<ChessBoard::Grid> again = ChessBoard::StringToChess(text);
            ChessBoard copy;
            if (again) copy.chessList = *again;
            if (!again || copy.ChessToString() != text) FuzzFault("a board does not read back as it was written");
            PlayOver(board);
        }
        MyPlayer bought = player;
        for (int card = 1; card <= 3; ++card) {
            const Offers::Card owned = Offers::CardOf(bought, card);
            Offers::getYueCardHaveDays(*owned.end);
            PlayerManager::GetDateTime(*owned.end);
            *owned.end = PlayerManager::setYueCardMaturityTime(*owned.end);
            Offers::IsClaimedToday(bought, card);
        }
        for (int kind = 0; kind <= static_cast<int>(ResourceTypeEnum::AddTwo); ++kind)
            PlayerManager::checkPropNum(player, static_cast<ResourceTypeEnum>(kind), 1);
        player.ToString();
    });
}

}  // namespace helvon::jovara
