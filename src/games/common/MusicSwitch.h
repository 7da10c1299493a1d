#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace helvon {

class AudioSource;
class Image;
class Sprite;

// A game's one sound switch: it silences the background music, the click and every effect sound together. It lives
// in memory only, so each run of the app starts with sound on.
class MusicSwitch {
public:
    MusicSwitch() = default;
    MusicSwitch(Ref<AudioSource> music, Ref<AudioSource> click) : music_(music), click_(click) {}
    // The first audio source of the object plays the music and the second the click, counting those of its children
    // after its own; a missing one stays silent.
    static MusicSwitch OnObject(const SceneObject& object);

    bool MusicOn() const { return on_; }
    void SetMusicOn(bool on) { on_ = on; }

    // Stops the music while the switch is off; starts it while on, unless it plays already.
    void PlayMusic() const;
    // Flips the switch, then PlayMusic.
    void SwitchMusic();
    // Stops the click while off; while on plays it, unless it plays already.
    void PlayClickAudio() const;
    // Plays an effect sound from its start, only while the switch is on.
    void PlaySound(Ref<AudioSource> sound) const;

    // The first icon while the switch is on, the second while off; too few icons leave the image as it is.
    void ShowIcon(Image& image, const std::vector<std::shared_ptr<Sprite>>& icons) const;

private:
    // Stops the source while off; while on plays it, unless it plays already.
    void KeepPlaying(Ref<AudioSource> source) const;

    Ref<AudioSource> music_;
    Ref<AudioSource> click_;
    bool on_ = true;
};

}  // namespace helvon
