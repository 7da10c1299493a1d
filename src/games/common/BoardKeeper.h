#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "games/common/MusicSwitch.h"

namespace helvon {

// What the board keepers of the games share: the one instance of the running scene, and the game's sound switch,
// made from the audio sources of the keeper's object (the music first, the click second). Main thread only.
template <class Self>
class BoardKeeperOf : public Component {
public:
    static Ref<Self> Instance() { return s_instance; }
    // The click sound of the running scene while the switch is on; nothing without an instance.
    static void Click() {
        if (s_instance) s_instance->PlayClickAudio();
    }

    bool MusicOn() const { return sound_.MusicOn(); }
    void SetMusicOn(bool on) { sound_.SetMusicOn(on); }
    void PlayMusic() const { sound_.PlayMusic(); }
    void SwitchMusic() { sound_.SwitchMusic(); }
    void PlayClickAudio() const { sound_.PlayClickAudio(); }
    MusicSwitch& Sound() { return sound_; }
    const MusicSwitch& Sound() const { return sound_; }

protected:
    // An override calls this one first.
    void OnCreate() override {
        s_instance = static_cast<Self*>(this);
        sound_ = MusicSwitch::OnObject(GetObject());
    }

private:
    friend Self;
    BoardKeeperOf() = default;

    static inline Ref<Self> s_instance;
    MusicSwitch sound_;
};

}  // namespace helvon
