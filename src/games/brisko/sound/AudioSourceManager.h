#pragma once

// The puzzle's music and its nine effect sounds on four channels: each sound has its channel and cuts only the sound
// playing there. The music switch lasts for the run of the app.

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace helvon {
class AudioSource;
class AudioClip;
}  // namespace helvon

namespace helvon::brisko {

enum class EffectAudioType { select, bomb, hebing, lianxu, gameover, ui_positive, great, perfect, unbelievable };

class AudioSourceManager : public Component {
public:
    // Null while the open scene has none.
    static AudioSourceManager* Instance();

    void PlayEffectAudio(int effectAudio);
    void PlayEffectByName(std::string_view name);
    // The same on the scene's speaker, when there is one.
    static void Play(EffectAudioType effect);
    void PlayOrPauseBgAudio(bool b);

    // The music buttons of the menu and the pause window, with their mark that shows while the music is off: the
    // switch as it stands, and the switch turned the other way from what the mark shows.
    static void ShowMusicSwitch(const Ref<SceneObject>& noMusic);
    static void FlipMusicSwitch(const Ref<SceneObject>& noMusic);
    // ShowMusicSwitch four frames on, when the screen left behind has had its say.
    static Task ShowMusicSwitchSoon(Ref<SceneObject> noMusic);

    // The music switch, for the whole run: it starts on.
    static inline bool isBgMusicPlay = true;
    Ref<AudioSource> bgAudioSource;
    Ref<SceneObject> audioEffect;
    std::vector<std::shared_ptr<AudioClip>> audioClipLists;
    // The first four audio sources on `audioEffect`, in their order there.
    Ref<AudioSource> effect1AudioSource;
    Ref<AudioSource> effect2AudioSource;
    Ref<AudioSource> effect3AudioSource;
    Ref<AudioSource> effect4AudioSource;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace helvon::brisko
