#include "fuzz/FuzzedRecord.h"
#include "games/nibbet/board/Board.h"
#include "games/nibbet/record/PlayerManager.h"

namespace helvon::nibbet {
namespace {

// The rules that read a restored board: every group, the pests and their paths, and each kind's count.
void PlayOver(Board& board) {
    for (int row = 0; row < Board::kSize; ++row)
        for (int column = 0; column < Board::kSize; ++column) {
            board.ClearSameItemList();
            if (board.IsOpenChess(row, column)) board.DFS(row, column);
        }
    for (const bool isMove : {false, true}) {
        board.ClearPestChessList();
        board.FindAllPestChess(isMove);
        for (const Board::Cell& pest : board.pestChessList) board.FindPestMovePath(pest->Row, pest->Column);
    }
    for (int kind = 0; kind <= 9; ++kind) {
        board.ClearAtlasChessList();
        board.FindChess(static_cast<AtlasType>(kind));
    }
}

}  // namespace

// A Nibbet record as a kill, a full disk or a hand may have left it, read as the game reads it at sign-in and at the
// start of a game: the record, its board, its flag lists and its cards. What could be read is saved and read again
// as it was, and a board that could be read comes back as it was.
HELVON_FUZZ_TARGET(NibbetRecord) {
    FuzzRecordFile<PlayerManager>(input, [](PlayerManager& players, PlayerInfo& player) {
        if (const std::shared_ptr<Board::Grid> grid = Board::StringToChess(player.ChessInfos)) {
            Board board;
            board.chessList = grid;
            const std::string text = board.ChessToString();
            PlayOver(board);
            const std::shared_ptr<Board::Grid> again = Board::StringToChess(text);
            Board copy;
            if (again) copy.chessList = again;
            if (!again || copy.ChessToString() != text) FuzzFault("a board does not read back as it was written");
        }
        for (int position = -1; position <= 10; ++position) {
            players.IsFundStatus(position);
            players.IsActivityStatus(position);
            players.IsAtlasStatus(static_cast<AtlasType>(position));
        }
        for (const int64_t end : {player.SliverMonthCardDeadlineTime, player.GoldMonthCardDeadlineTime}) {
            PlayerManager::IsMonthCardDeadline(end);
            PlayerManager::GetMonthCardRemainTime(end);
        }
        PlayerManager::IsClaimMonthCardReward(player.SliverMonthCardDeadlineTime, player.LastClaimSliverMonthCardDate);
        PlayerManager::IsClaimMonthCardReward(player.GoldMonthCardDeadlineTime, player.LastClaimGoldMonthCardDate);
        players.GetHighCrop();
    });
}

}  // namespace helvon::nibbet
