/*
 * Plays looping music and short sounds for the game. OnStart sets up the sources, and until it has
 * run the calls that need them return without a sound. The music source also carries the one-shot
 * sounds, while hurt sounds take turns on sources of their own.
 */
#include "games/audit/sound/AuditSoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace helvon::DrovicGame {

void AuditSoundManager::OnStart() {
    mBackSound = GetComponent<AudioSource>();
    if (!mBackSound) mBackSound = GetObject().AddComponent<AudioSource>();
    // Added after the music source is settled, as the lookup above could otherwise pick one of
    // these for the music.
    for (int i = 0; i < kHurtChannels; ++i) mEffectQueue.push_back(GetObject().AddComponent<AudioSource>());
    if (!mBackSound->IsPlaying()) PlayHubBGM();
}

void AuditSoundManager::PlayHurtEffect(MyDamageType type, float fVolume) {
    if (mEffectQueue.empty()) return;
    const Ref<AudioSource> source = mEffectQueue.front();
    // Checked before the pop, so a dropped sound leaves the order of the ring unchanged.
    if (!source || source->IsPlaying()) return;
    mEffectQueue.pop_front();
    source->SetClip(type == MyDamageType::magic ? magicDamageAudio : physicsDamageAudio);
    source->SetLoop(false);
    source->SetVolume(fVolume);
    source->Play();
    // Going to the back keeps the source that started longest ago at the front.
    mEffectQueue.push_back(source);
}

void AuditSoundManager::PlayMusic(const std::shared_ptr<AudioClip>& clip) {
    // Asking for the track that already plays lets it run on instead of starting it over; the same
    // track, once stopped, starts again.
    if (!mBackSound || !clip || (mBackSound->Clip() == clip && mBackSound->IsPlaying())) return;
    mBackSound->Stop();
    mBackSound->SetClip(clip);
    mBackSound->SetLoop(true);
    mBackSound->Play();
}

void AuditSoundManager::PlayBattleBGM() {
    PlayMusic(battleBgm);
}

void AuditSoundManager::PlayHubBGM() {
    PlayMusic(loginBgm);
}

void AuditSoundManager::SwitchBGM(bool isOn) {
    if (!mBackSound || !mBackSound->Clip()) return;
    // Off only stops the source; on starts whichever clip is set on it.
    if (!isOn) return mBackSound->Stop();
    mBackSound->SetLoop(true);
    mBackSound->Play();
}

void AuditSoundManager::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (mBackSound && clip) mBackSound->PlayOneShot(clip);
}

void AuditSoundManager::PlayClick() {
    PlayOnce(clickAudio);
}

REFLECT(MyDamageType) {
    type.values({"physics", "magic"});
}

REFLECT(AuditSoundManager, Component) {
    type.field("loginBgm", &AuditSoundManager::loginBgm, Content)
        .field("battleBgm", &AuditSoundManager::battleBgm, Content)
        .field("physicsDamageAudio", &AuditSoundManager::physicsDamageAudio, Content)
        .field("magicDamageAudio", &AuditSoundManager::magicDamageAudio, Content)
        .field("clickAudio", &AuditSoundManager::clickAudio, Content)
        .field("winAudio", &AuditSoundManager::winAudio, Content)
        .field("loseAudio", &AuditSoundManager::loseAudio, Content);
}

}  // namespace helvon::DrovicGame
