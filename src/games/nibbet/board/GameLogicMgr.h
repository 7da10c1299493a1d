#pragma once

// The board's home in the scene: the rules on their grid, the flags of a running move and of an armed prop, the ring
// flags, which follow the player record once one is loaded, and the game's sound switch. Its object carries the music
// and the click sound, in that order.

#include "engine/scene/Component.h"
#include "games/common/MusicSwitch.h"
#include "games/nibbet/board/Board.h"

namespace helvon::nibbet {

class GameLogicMgr : public Component {
public:
    static Ref<GameLogicMgr> Instance() { return s_instance; }

    bool IsPropUsing() const { return WeedingFlag || InsectFlag || StickFlag; }
    bool IsOpen55ChessBoard() const;
    void SetIsOpen55ChessBoard(bool open);
    bool IsOpen66ChessBoard() const;
    void SetIsOpen66ChessBoard(bool open);
    Area OpenAreaPosition() const { return Board::OpenAreaPosition(IsOpen55ChessBoard(), IsOpen66ChessBoard()); }

    // The board's text form, for a look from outside.
    std::string ChessText() const { return board.ChessToString(); }

    bool MusicOn() const { return sound.MusicOn(); }
    void PlayMusic() const { sound.PlayMusic(); }
    void SwitchMusic() { sound.SwitchMusic(); }
    void PlayClickAudio() const { sound.PlayClickAudio(); }
    MusicSwitch& Sound() { return sound; }
    // Plays it while the switch is on; sounds nothing without an instance.
    static void Click();

    Board board;
    MusicSwitch sound;
    bool OperationFlag = false;
    bool WeedingFlag = false;
    bool InsectFlag = false;
    bool StickFlag = false;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<GameLogicMgr> s_instance;
    bool _isOpen55ChessBoard = false;
    bool _isOpen66ChessBoard = false;
};

}  // namespace helvon::nibbet
