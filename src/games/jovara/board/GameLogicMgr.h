#pragma once

// The board of the running scene with the input-mode flags and the sound switch. The object carries two audio
// sources: the background music first, the click second. Main thread only.

#include "engine/scene/Component.h"
#include "games/common/MusicSwitch.h"
#include "games/jovara/board/ChessBoard.h"

namespace helvon::jovara {

class GameLogicMgr : public Component {
public:
    static Ref<GameLogicMgr> Instance() { return s_instance; }
    // The click sound of the running scene, if it has a manager.
    static void Click();

    bool MusicOn() const { return music_.MusicOn(); }
    void SetMusicOn(bool on) { music_.SetMusicOn(on); }
    void PlayMusic() const { music_.PlayMusic(); }
    void SwitchMusic() { music_.SwitchMusic(); }
    void PlayClickAudio() const { music_.PlayClickAudio(); }
    const MusicSwitch& Sound() const { return music_; }
    MusicSwitch& Sound() { return music_; }

    bool IsPropUsing() const { return ReduceFlag || AddFlag || HammerFlag; }
    // Starts the sequence on this object, so that it outlives the view that asked for it.
    void CoroutineProxy(Task sequence) { StartTask(std::move(sequence)); }

    ChessBoard board;
    bool IsGuilding = false;
    bool OperationFlag = false;
    bool ReduceFlag = false;
    bool AddFlag = false;
    bool HammerFlag = false;

protected:
    void OnCreate() override;

private:
    static inline Ref<GameLogicMgr> s_instance;
    MusicSwitch music_;
};

}  // namespace helvon::jovara
