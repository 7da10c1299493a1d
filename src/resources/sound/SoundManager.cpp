/*
 * Loads clips by name from one bundle and plays them on audio sources that sit on the manager's
 * own object. Requests pass through Load, whose callback may come later, so each callback first
 * checks that the manager still exists and then that a clip arrived. Music shares one source
 * between single tracks and the queue, which OnFixedUpdate moves along by real time. Effects stay
 * in a map by name, with a start time and a length that let Check tell the finished ones from
 * those still sounding. Volumes live in a world service, apart from the manager.
 */
#include "resources/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "resources/ResourceManager.h"
#include "shell/launcher/MainUIManager.h"
#include "shell/util/ServiceField.h"

namespace helvon {
namespace {

// Held by the world and not by the manager, so the static setters work before a manager exists.
struct SoundVolumes : Service {
    float mBGMVolume = 1;
    float mRoleVolume = 0.5F;
    float mEffectVolume = 0.4F;
};

SoundVolumes& Volumes() {
    return World::Current().Get<SoundVolumes>();
}

// Real time, which the game's time scale does not stretch; both the queue and the age of effects
// are measured with it.
float Now() {
    return Time::RealtimeSinceStartup();
}

}  // namespace

void SoundManager::SetBGMVolume(float volume) {
    Volumes().mBGMVolume = volume;
}

void SoundManager::SetRoleVolume(float volume) {
    Volumes().mRoleVolume = volume;
}

void SoundManager::SetEffectVolume(float volume) {
    Volumes().mEffectVolume = volume;
}

void SoundManager::OnStart() {
    // The scene gives the manager object its music source; without one, the music gets a plain source.
    mBackSound = GetObject().GetOrAddComponent<AudioSource>();
    mBackSound->SetVolume(Volumes().mBGMVolume);
    if (const auto& mixer = mBackSound->outputAudioMixerGroup.audioMixer) {
        // The enum values index this list, so the groups must come in the order Master, BG,
        // Effect. HasGroups accepts only a list of exactly three; otherwise the sources keep the
        // output they have.
        mAudioMixerGroup = mixer->FindMatchingGroups("Master");
        if (HasGroups()) mBackSound->outputAudioMixerGroup = mAudioMixerGroup[static_cast<int>(eAudioMixerGroup::BG)];
    }
    mRoleEffect = GetObject().AddComponent<AudioSource>();
    mRoleEffect->playOnAwake = false;
    mRoleEffect->SetVolume(Volumes().mRoleVolume);
    mRoleEffect->SetLoop(false);
    if (HasGroups()) mRoleEffect->outputAudioMixerGroup = mAudioMixerGroup[static_cast<int>(eAudioMixerGroup::Effect)];
    // Both flags are false until here, and a SetPlay made before the start is overwritten.
    mPlayBg = true;
    mPlayEffect = true;
    mBgName.clear();
}

// The callback receives null when the asset list is empty or starts with nil, so each caller has
// to test the clip. Without a resource manager the callback is never called.
void SoundManager::Load(const std::string& name, std::function<void(std::shared_ptr<AudioClip>)> arrived) {
    const Ref<ResourceManager> resources = GetResManager();
    if (!resources) return;
    resources->LoadAudioClip(kBundle, name + ".mp3", [arrived = std::move(arrived)](const Value::List& assets) {
        arrived(assets.empty() || assets.front().IsNil() ? nullptr : Unbox<std::shared_ptr<AudioClip>>(assets.front()));
    });
}

// Stops the source before its audio data goes, and detaches the clip last because it is still
// needed for the unloading. A source without a clip is left alone.
void SoundManager::ClearClip(AudioSource& source) {
    if (!source.Clip()) return;
    source.Stop();
    source.Clip()->UnloadAudioData();
    source.SetClip(nullptr);
}

// Sends login music to the launcher and loads all other music for the manager's own source. The
// unnamed bool has no effect. Asking for the track named in mBgName changes nothing, so a scene
// may repeat its request without restarting the music.
void SoundManager::PlayBacksound(const std::string& soundName, bool, bool loop) {
    if (mIsSmallGame) return;
    if (soundName.find("login") != std::string::npos) {
        // Recording the login name lets a later request for the previous track pass the same-name
        // test below.
        mBgName = soundName;
        if (!MainUIManager::IsPlayingBGM()) MainUIManager::PlayBGM();
        return;
    }
    // Comes before the test of mPlayBg, so the launcher's music ends even while the manager's
    // music is switched off.
    if (MainUIManager::IsPlayingBGM()) MainUIManager::CloseBGM();
    if (!mPlayBg || soundName == mBgName || !mBackSound) return;
    ClearClip(*mBackSound);
    // The Ref tests false once the manager is destroyed, so it must be checked before anything
    // reached through the raw this pointer.
    Load(soundName, [this, soundName, loop, self = Ref<SoundManager>(this)](std::shared_ptr<AudioClip> clip) {
        if (!self) return;
        if (!clip) return Log::Error("Sound Load is nil, name = {}", soundName);
        mBackSound->SetClip(std::move(clip));
        mBackSound->SetLoop(loop);
        mBackSound->Play();
        // Set only once the clip plays, so a track that failed to load can be asked for again.
        mBgName = soundName;
    });
}

// Replaces whatever is still queued and starts the first track at once. Empty names are skipped:
// "a", "", "b" queues a and b. Three empty names just clear the current clip.
void SoundManager::PlayBacksoundQueue(const std::string& name1, const std::string& name2, const std::string& name3) {
    if (!mPlayBg) return;
    mBGQueue.clear();
    for (const std::string* name : {&name1, &name2, &name3}) {
        if (!name->empty()) mBGQueue.push_back(*name);
    }
    PlayNextQueued();
}

void SoundManager::PlayNextQueued() {
    if (mBackSound) ClearClip(*mBackSound);
    if (mBGQueue.empty()) return;
    // Holds OnFixedUpdate back while the clip is on its way, since the stored length and play time
    // still belong to the track before.
    mBGQueueLoading = true;
    const std::string name = mBGQueue.front();
    mBGQueue.erase(mBGQueue.begin());
    Load(name, [this, name, self = Ref<SoundManager>(this)](std::shared_ptr<AudioClip> clip) {
        if (!self) return;
        // The queue stays stuck until the next PlayBacksoundQueue.
        if (!clip) return Log::Error("Sound Load is nil, name = {}", name);
        // Read before the clip is moved into the source, after which the local pointer is empty.
        mBGQueueLength = clip->Length();
        mBackSound->SetClip(std::move(clip));
        // The playing track has already left the queue, so an empty queue means that this is the
        // last one.
        mBackSound->SetLoop(mBGQueue.empty());
        mBackSound->Play();
        mBgName = name;
        mBGQueuePlayTime = Now();
        mBGQueueLoading = false;
    });
}

void SoundManager::OnFixedUpdate() {
    // A 12.5 second track started at 100 gives way at the first fixed step at or after 112.5. The
    // last track leaves an empty queue, so it is never timed out.
    if (!mBGQueue.empty() && !mBGQueueLoading && Now() - mBGQueuePlayTime >= mBGQueueLength) PlayNextQueued();
}

void SoundManager::StopBacksound() {
    // The clip and mBgName stay, so SetPlay or SetPlayBeiJing can start the same track again.
    if (mBackSound && mBackSound->Clip()) mBackSound->Stop();
}

// Switching music on stops and starts the source even when it is already playing, whereas
// SetPlayBeiJing leaves a playing track undisturbed.
void SoundManager::SetPlay(bool backSound, bool effect) {
    mPlayBg = backSound;
    mPlayEffect = effect;
    if (!mBackSound) return;
    if (backSound) {
        mBackSound->Stop();
        mBackSound->Play();
    } else {
        mBackSound->Stop();
    }
}

void SoundManager::SetPlayBeiJing(bool backSound) {
    mPlayBg = backSound;
    if (!mBackSound) return;
    if (!backSound) {
        mBackSound->Stop();
    } else if (!mBackSound->IsPlaying()) {
        mBackSound->Play();
    }
}

// Gives the effect a source of its own, so that different effects can overlap. The volume is read
// here once.
Ref<AudioSource> SoundManager::AddEffectSource(std::shared_ptr<AudioClip> clip) {
    const Ref<AudioSource> source = GetObject().AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->SetClip(std::move(clip));
    source->SetLoop(false);
    source->SetVolume(Volumes().mEffectVolume);
    return source;
}

// The source must already hold its clip, whose length becomes the keep time. Two loads of one name
// can both arrive; the earlier source is dropped first, or it would stay on the object with no
// entry to find it by.
void SoundManager::StoreEffect(const std::string& name, Ref<AudioSource> source) {
    if (const auto old = mEffectList.find(name); old != mEffectList.end()) DropEffect(old->second);
    mEffectList[name] = {Now(), source->Clip()->Length(), source};
}

void SoundManager::LoadEffect(const std::string& name) {
    if (!mPlayEffect || mEffectList.contains(name) || mOnLoadList.contains(name)) return;
    // Marks the load as pending, so a repeated request does not start a second one. The mark goes
    // when the effect is stored, or when Check or Close empties the list.
    mOnLoadList[name] = 1;
    Load(name, [this, name, self = Ref<SoundManager>(this)](std::shared_ptr<AudioClip> clip) {
        if (!self) return;
        if (!clip) return Log::Error("Load EffectSound Fail Name = {}.mp3", name);
        const Ref<AudioSource> source = AddEffectSource(std::move(clip));
        if (HasGroups()) source->outputAudioMixerGroup = mAudioMixerGroup[static_cast<int>(eAudioMixerGroup::Effect)];
        StoreEffect(name, source);
        mOnLoadList.erase(name);
    });
}

// The time scale becomes the pitch, so at a scale of 2 the effect plays at pitch 2.
void SoundManager::PlayEffect(const std::string& name) {
    PlayEffect(name, Time::TimeScale());
}

void SoundManager::PlayEffect(const std::string& name, float speed) {
    if (mIsSmallGame || !mPlayEffect) return;
    // An entry whose source has been destroyed counts as uncached: the clip is loaded again and
    // StoreEffect replaces the entry.
    if (const auto cached = mEffectList.find(name); cached != mEffectList.end() && cached->second.m_AudioSourse) {
        SSoundEffect& effect = cached->second;
        effect.m_AudioSourse->SetLoop(false);
        effect.m_AudioSourse->Stop();
        effect.m_AudioSourse->SetTime(0);
        // Restarts the age that Check measures, so a replayed effect is not dropped while it
        // sounds.
        effect.m_fStartTick = Now();
        // Set on each play, because the cached source still has the pitch of its last use.
        effect.m_AudioSourse->SetPitch(speed);
        effect.m_AudioSourse->Play();
        return;
    }
    Load(name, [this, name, speed, self = Ref<SoundManager>(this)](std::shared_ptr<AudioClip> clip) {
        if (!self || !clip) return;
        const Ref<AudioSource> source = AddEffectSource(std::move(clip));
        source->SetPitch(speed);
        source->Play();
        StoreEffect(name, source);
    });
}

// All voices share one source, so a new voice cuts off the old one, but only when its clip
// arrives.
void SoundManager::PlayRoleSound(const std::string& name) {
    if (!mPlayEffect) return;
    Load(name, [this, self = Ref<SoundManager>(this)](std::shared_ptr<AudioClip> clip) {
        if (!self || !clip || !mRoleEffect) return;
        mRoleEffect->Stop();
        mRoleEffect->SetClip(std::move(clip));
        mRoleEffect->Play();
    });
}

void SoundManager::StopRoleSound() {
    if (mRoleEffect) mRoleEffect->Stop();
}

Ref<AudioSource> SoundManager::EffectSource(const std::string& name) const {
    const auto found = mEffectList.find(name);
    return found == mEffectList.end() ? nullptr : found->second.m_AudioSourse;
}

// Leaves the map entry in place, so the caller must erase or overwrite it. Does nothing when the
// source is already gone.
void SoundManager::DropEffect(const SSoundEffect& effect) {
    if (!effect.m_AudioSourse) return;
    if (effect.m_AudioSourse->Clip()) effect.m_AudioSourse->Clip()->UnloadAudioData();
    effect.m_AudioSourse->Stop();
    DestroyImmediate(effect.m_AudioSourse);
}

void SoundManager::Check() {
    mOnLoadList.clear();
    if (mEffectList.size() < kEffectsKept) return;
    const float now = Now();
    std::erase_if(mEffectList, [&](const auto& entry) {
        const SSoundEffect& effect = entry.second;
        // A 3 second effect started at 100 is kept at 102, since 3 > 2, and dropped at 103, since
        // 3 > 3 is false. One that was only loaded ages from the moment it was stored.
        if (effect.m_fKeepTime > now - effect.m_fStartTick) return false;
        DropEffect(effect);
        return true;
    });
}

void SoundManager::Close() {
    mOnLoadList.clear();
    // The sources are destroyed first, because clearing the map alone would leave them on the
    // manager's object.
    for (const auto& [name, effect] : mEffectList) DropEffect(effect);
    mEffectList.clear();
}

REFLECT(SoundManager, Manager) {
    using Self = SoundManager;
    ServiceField<&SoundVolumes::mBGMVolume>(type, "mBGMVolume");
    ServiceField<&SoundVolumes::mRoleVolume>(type, "mRoleVolume");
    ServiceField<&SoundVolumes::mEffectVolume>(type, "mEffectVolume");
    type.exported("Helvon")
        .method("SetBGMVolume", &Self::SetBGMVolume, Lua)
        .method("SetRoleVolume", &Self::SetRoleVolume, Lua)
        .method("SetEffectVolume", &Self::SetEffectVolume, Lua)
        .method("PlayBacksound", &Self::PlayBacksound, Lua)
        .defaults(true)
        .method("PlayBacksoundQueue", &Self::PlayBacksoundQueue, Lua)
        .method("StopBacksound", &Self::StopBacksound, Lua)
        .method("SetPlay", &Self::SetPlay, Lua)
        .method("SetPlayBeiJing", &Self::SetPlayBeiJing, Lua)
        .method("SetPlayEffect", &Self::SetPlayEffect, Lua)
        .method("SetIsSmallGame", &Self::SetIsSmallGame, Lua)
        .method("SetIsPlayerPlotDialog", &Self::SetIsPlayerPlotDialog, Lua)
        .method("GetIsPlayerPlotDialog", &Self::GetIsPlayerPlotDialog, Lua)
        .method("LoadEffect", &Self::LoadEffect, Lua)
        .method("PlayEffect", Overload<const std::string&, float>(&Self::PlayEffect), Lua)
        .method("PlayEffect", Overload<const std::string&>(&Self::PlayEffect), Lua)
        .method("PlayRoleSound", &Self::PlayRoleSound, Lua)
        .method("StopRoleSound", &Self::StopRoleSound, Lua)
        .method("Check", &Self::Check, Lua)
        .method("Close", &Self::Close, Lua);
}

}  // namespace helvon
