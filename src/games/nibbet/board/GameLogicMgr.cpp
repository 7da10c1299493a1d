/*
 * Keeps the two ring flags of the board in step with the player record. The getters prefer the
 * record and turn to the private copies only when no PlayerManager instance exists; the setters
 * write both.
 */
#include "games/nibbet/board/GameLogicMgr.h"

#include "engine/reflect/Reflect.h"
#include "games/nibbet/record/PlayerManager.h"

namespace helvon::nibbet {
namespace {

// Points into the manager's own `currentPlayer`, so callers use it at once and don't store it.
// Null when there is no manager.
PlayerInfo* Record() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? &players->currentPlayer : nullptr;
}

}  // namespace

bool GameLogicMgr::IsOpen55ChessBoard() const {
    const PlayerInfo* player = Record();
    return player ? player->IsOpen55Chess > 0 : _isOpen55ChessBoard;
}

void GameLogicMgr::SetIsOpen55ChessBoard(bool open) {
    if (PlayerInfo* player = Record()) player->IsOpen55Chess = open ? 1 : 0;
    // Written even when the record took the value, so a later read without a manager still gives
    // the last setting.
    _isOpen55ChessBoard = open;
}

bool GameLogicMgr::IsOpen66ChessBoard() const {
    const PlayerInfo* player = Record();
    return player ? player->IsOpen66Chess > 0 : _isOpen66ChessBoard;
}

void GameLogicMgr::SetIsOpen66ChessBoard(bool open) {
    if (PlayerInfo* player = Record()) player->IsOpen66Chess = open ? 1 : 0;
    _isOpen66ChessBoard = open;
}

REFLECT(GameLogicMgr, Component) {
    type.property("Instance", &GameLogicMgr::Instance, Lua)
        .property("ChessText", &GameLogicMgr::ChessText, Lua)
        .field("OperationFlag", &GameLogicMgr::OperationFlag, Lua)
        .field("StickFlag", &GameLogicMgr::StickFlag, Lua)
        .property("IsOpen55ChessBoard", &GameLogicMgr::IsOpen55ChessBoard, Lua)
        .property("IsOpen66ChessBoard", &GameLogicMgr::IsOpen66ChessBoard, Lua)
        .property("MusicOn", &GameLogicMgr::MusicOn, Lua);
}

}  // namespace helvon::nibbet
