/*
 * Passes the pointer entering this cell on to the board as the cell's index, or does nothing
 * without a board.
 */
#include "games/brisko/game/BackGrid.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/game/TGameManager.h"

namespace helvon::brisko {

void BackGrid::OnPointerEnter(const PointerEvent& /*event*/) {
    if (TGameManager* board = TGameManager::Instance()) board->OnEnterGrid(index);
}

REFLECT(BackGrid, Component) {
    type.field("index", &BackGrid::index);
}

}  // namespace helvon::brisko
