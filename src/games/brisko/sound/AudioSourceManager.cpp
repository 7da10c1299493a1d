/*
 * Plays the effect sounds and turns the background music on and off. On creation the manager puts
 * itself on the hub, where Instance finds it, and takes its channels from one scene object. Play
 * and PlayEffectByName both end in PlayEffectAudio, which picks a clip and a channel by the same
 * number. The music switch is static and outlives any one manager, so OnStart applies it to the
 * new scene's music.
 */
#include "games/brisko/sound/AudioSourceManager.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/brisko/hub/GlobalManager.h"

namespace helvon::brisko {
namespace {

// The channel of each sound, 1 to 4, by its value.
constexpr std::array<int, 9> kChannels{3, 1, 1, 4, 1, 1, 2, 2, 2};
// The position is the sound's EffectAudioType value, so the order must follow the enum: "bomb" at
// 1 plays sound 1.
constexpr std::array<std::string_view, 9> kNames{"select",      "bomb",  "hebing",  "lianxu",      "gameover",
                                                 "ui_positive", "great", "perfect", "unbelievable"};

}  // namespace

AudioSourceManager* AudioSourceManager::Instance() {
    const GlobalManager* hub = GlobalManager::Instance();
    return hub ? hub->audioSourceManager.Get() : nullptr;
}

void AudioSourceManager::OnCreate() {
    if (GlobalManager* hub = GlobalManager::Instance()) hub->audioSourceManager = Ref<AudioSourceManager>(this);
    if (!audioEffect) return;
    const std::array<Ref<AudioSource>*, 4> channels{&effect1AudioSource, &effect2AudioSource, &effect3AudioSource,
                                                    &effect4AudioSource};
    size_t found = 0;
    // Other components take no slot. With two audio sources the last two channels stay empty, and
    // PlayEffectAudio drops the sounds meant for them.
    for (const auto& source : audioEffect->Components())
        if (auto* channel = dynamic_cast<AudioSource*>(source.get()); channel && found < channels.size())
            *channels[found++] = Ref<AudioSource>(channel);
}

void AudioSourceManager::OnStart() {
    PlayOrPauseBgAudio(isBgMusicPlay);
}

void AudioSourceManager::PlayEffectAudio(int effectAudio) {
    if (effectAudio < 0 || effectAudio >= static_cast<int>(kChannels.size())) return;
    const std::array<Ref<AudioSource>, 4> channels{effect1AudioSource, effect2AudioSource, effect3AudioSource,
                                                   effect4AudioSource};
    // Channels count from 1 and the array from 0: lianxu, value 3, has channel 4 and so index 3.
    const size_t channel = static_cast<size_t>(kChannels[static_cast<size_t>(effectAudio)] - 1);
    // The scene sets the clips, so the list can be shorter than the table of channels; a sound
    // without a clip is silent.
    if (static_cast<size_t>(effectAudio) >= audioClipLists.size()) return;
    const Ref<AudioSource>& source = channels[channel];
    if (!source) return;
    source->SetClip(audioClipLists[static_cast<size_t>(effectAudio)]);
    source->Play();
}

void AudioSourceManager::Play(EffectAudioType effect) {
    if (AudioSourceManager* speaker = Instance()) speaker->PlayEffectAudio(static_cast<int>(effect));
}

void AudioSourceManager::PlayEffectByName(std::string_view name) {
    for (size_t value = 0; value < kNames.size(); ++value)
        if (kNames[value] == name) return PlayEffectAudio(static_cast<int>(value));
}

void AudioSourceManager::PlayOrPauseBgAudio(bool b) {
    isBgMusicPlay = b;
    if (bgAudioSource) bgAudioSource->SetEnabled(b);
}

void AudioSourceManager::ShowMusicSwitch(const Ref<SceneObject>& noMusic) {
    if (AudioSourceManager* speaker = Instance()) speaker->PlayOrPauseBgAudio(isBgMusicPlay);
    if (noMusic) noMusic->SetActive(!isBgMusicPlay);
}

// The mark shows while the music is off, so a visible mark gives on = true and is then hidden. A
// missing mark counts as music on, and the call turns it off.
void AudioSourceManager::FlipMusicSwitch(const Ref<SceneObject>& noMusic) {
    const bool on = noMusic && noMusic->IsActiveSelf();
    if (AudioSourceManager* speaker = Instance()) speaker->PlayOrPauseBgAudio(on);
    if (noMusic) noMusic->SetActive(!on);
}

// The mark is taken by value because the task runs on after the caller's own reference may be
// gone.
Task AudioSourceManager::ShowMusicSwitchSoon(Ref<SceneObject> noMusic) {
    constexpr int kFrames = 4;
    for (int frame = 0; frame < kFrames; ++frame) co_await EndOfFrame();
    ShowMusicSwitch(noMusic);
}

REFLECT(AudioSourceManager, Component) {
    type.field("bgAudioSource", &AudioSourceManager::bgAudioSource, Content)
        .field("audioEffect", &AudioSourceManager::audioEffect, Content)
        .field("audioClipLists", &AudioSourceManager::audioClipLists, Content)
        .method("PlayEffectAudio", &AudioSourceManager::PlayEffectAudio, Content)
        .method("PlayOrPauseBgAudio", &AudioSourceManager::PlayOrPauseBgAudio, Content);
}

}  // namespace helvon::brisko
