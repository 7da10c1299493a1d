/*
 * Gates the board's placement calls behind a pressed flag: Press sets it and starts, Point
 * forwards directions only while it is set, and Release clears it and ends. The board comes in
 * with each call, so the component stores no reference to it.
 */
#include "games/brisko/game/TouchHandlerGameManager.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/board/Board.h"
#include "games/brisko/game/TGameManager.h"

namespace helvon::brisko {

void TouchHandlerGameManager::OnStart() {
    if (TGameManager* board = TGameManager::Instance())
        board->touchHandlerGameManager = Ref<TouchHandlerGameManager>(this);
}

void TouchHandlerGameManager::Press(Board& board) {
    isPressDown_ = true;
    board.OnPlacedFrameClick();
}

void TouchHandlerGameManager::Point(Board& board, int directionNumber) {
    // A direction of -1 stops here, so the board gets no swipe until the finger has a direction.
    if (isPressDown_ && directionNumber >= 0) board.Swipe(directionNumber);
}

void TouchHandlerGameManager::Release(Board& board) {
    // A second release in a row ends here, so OnPlacedFrameUp runs at most once per press.
    if (!isPressDown_) return;
    isPressDown_ = false;
    board.OnPlacedFrameUp();
}

std::optional<int> TouchHandlerGameManager::FindFiveCornerByDirectionNumber(const Board& board, int directionNumber) {
    return board.PieceInDirection(directionNumber);
}

std::optional<int> TouchHandlerGameManager::FindGridByDirectionNumber(const Board& board, int directionNumber) {
    return board.CellInDirection(directionNumber);
}

REFLECT(TouchHandlerGameManager, Component) {}

}  // namespace helvon::brisko
