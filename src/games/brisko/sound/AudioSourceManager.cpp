#include "games/brisko/sound/AudioSourceManager.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace helvon::brisko {
namespace {

AudioSourceManager* theSpeaker = nullptr;
bool musicOn = true;

// The channel of each sound, 1 to 4, by its value.
constexpr std::array<int, 9> kChannels{3, 1, 1, 4, 1, 1, 2, 2, 2};
constexpr std::array<std::string_view, 9> kNames{"select",      "bomb",  "hebing",  "lianxu",      "gameover",
                                                 "ui_positive", "great", "perfect", "unbelievable"};

}  // namespace

AudioSourceManager* AudioSourceManager::Instance() {
    return theSpeaker;
}

void AudioSourceManager::OnCreate() {
    theSpeaker = this;
    if (audioEffect)
        for (const auto& source : audioEffect->Components())
            if (auto* channel = dynamic_cast<AudioSource*>(source.get()); channel && channels_.size() < 4)
                channels_.emplace_back(channel);
}

void AudioSourceManager::OnStart() {
    PlayOrPauseBgAudio(musicOn);
}

void AudioSourceManager::OnDestroy() {
    if (theSpeaker == this) theSpeaker = nullptr;
}

void AudioSourceManager::PlayEffectAudio(int effectAudio) {
    if (effectAudio < 0 || effectAudio >= static_cast<int>(kChannels.size())) return;
    const size_t channel = static_cast<size_t>(kChannels[static_cast<size_t>(effectAudio)] - 1);
    if (channel >= channels_.size() || static_cast<size_t>(effectAudio) >= audioClipLists.size()) return;
    const Ref<AudioSource>& source = channels_[channel];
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
    musicOn = b;
    if (bgAudioSource) bgAudioSource->SetEnabled(b);
}

void AudioSourceManager::ShowMusicSwitch(const Ref<SceneObject>& noMusic) {
    if (AudioSourceManager* speaker = Instance()) speaker->PlayOrPauseBgAudio(musicOn);
    if (noMusic) noMusic->SetActive(!musicOn);
}

void AudioSourceManager::FlipMusicSwitch(const Ref<SceneObject>& noMusic) {
    const bool on = noMusic && noMusic->IsActiveSelf();
    if (AudioSourceManager* speaker = Instance()) speaker->PlayOrPauseBgAudio(on);
    if (noMusic) noMusic->SetActive(!on);
}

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
