/*
 * Takes a piece's countdown and score from GameConfig; the countdown is stored in the record
 * because SetPestMovePath can change it, while the score is looked up on each call.
 */
#include "games/nibbet/board/ChessInfo.h"

#include "games/nibbet/board/GameConfig.h"

namespace helvon::nibbet {

ChessInfo::ChessInfo(int row, int column, nibbet::AtlasType kind, int status)
    : Row(row), Column(column), AtlasType(kind), _chessStatus(status) {
    if (IsPest(kind)) _pestMovePath = GameConfig::PestMoveElimiateCount(kind);
}

void ChessInfo::SetPestMovePath(int moves) {
    if (IsPest(AtlasType)) _pestMovePath = moves;
}

int ChessInfo::Score() const {
    return GameConfig::ChessScore(AtlasType);
}

}  // namespace helvon::nibbet
