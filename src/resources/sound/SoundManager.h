#pragma once

// The game's sounds: music on one source, with a queue of up to three tracks; effects, each cached on a source of its
// own; and voices on one more source. Every clip is "<name>.mp3" of the bundle "sound.orrin3d", and each load keeps
// a reference on that bundle for good. Music whose name holds "login" is the launcher's. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "shell/facade/Base.h"

namespace helvon {

class AudioClip;
class AudioSource;

class SoundManager : public Manager {
public:
    enum class eAudioMixerGroup { Master, BG, Effect, Max };

    struct SSoundEffect {
        float m_fStartTick = 0;
        float m_fKeepTime = 0;
        Ref<AudioSource> m_AudioSourse;
    };

    static constexpr const char* kBundle = "sound.orrin3d";
    static constexpr size_t kEffectsKept = 50;

    // Each stores the volume only: it reaches the sources made from then on.
    static void SetBGMVolume(float volume);
    static void SetRoleVolume(float volume);
    static void SetEffectVolume(float volume);

    void PlayBacksound(const std::string& soundName, bool canPlay, bool loop = true);
    // Each track plays once, in order, and the last one loops.
    void PlayBacksoundQueue(const std::string& name1, const std::string& name2, const std::string& name3);
    void StopBacksound();
    void SetPlay(bool backSound, bool effect);
    void SetPlayBeiJing(bool backSound);
    void SetPlayEffect(bool effect) { mPlayEffect = effect; }
    void SetIsSmallGame(bool isSmallGame) { mIsSmallGame = isSmallGame; }
    void SetIsPlayerPlotDialog(bool isPlot) { mIsPlayerPlotDialog = isPlot; }
    bool GetIsPlayerPlotDialog() const { return mIsPlayerPlotDialog; }

    // Caches an effect without playing it.
    void LoadEffect(const std::string& name);
    void PlayEffect(const std::string& name, float speed);
    // At the game's time scale.
    void PlayEffect(const std::string& name);
    void PlayRoleSound(const std::string& name);
    void StopRoleSound();

    // Drops finished effects once 50 are cached.
    void Check();
    // Drops every cached effect.
    void Close();

    Ref<AudioSource> MusicSource() const { return mBackSound; }
    size_t EffectCount() const { return mEffectList.size(); }
    Ref<AudioSource> EffectSource(const std::string& name) const;

private:
    REFLECTED(SoundManager);

    void OnStart() override;
    void OnFixedUpdate() override;

    void Load(const std::string& name, std::function<void(std::shared_ptr<AudioClip>)> arrived);
    static void ClearClip(AudioSource& source);
    Ref<AudioSource> AddEffectSource(std::shared_ptr<AudioClip> clip);
    void StoreEffect(const std::string& name, Ref<AudioSource> source);
    void DropEffect(const SSoundEffect& effect);
    bool HasGroups() const { return mAudioMixerGroup.size() == static_cast<size_t>(eAudioMixerGroup::Max); }
    void PlayNextQueued();

    Ref<AudioSource> mBackSound;
    Ref<AudioSource> mRoleEffect;
    std::map<std::string, SSoundEffect> mEffectList;
    std::map<std::string, int> mOnLoadList;
    bool mPlayBg = false;
    bool mPlayEffect = false;
    std::string mBgName;
    bool mIsSmallGame = false;
    bool mIsPlayerPlotDialog = false;
    std::vector<std::string> mBGQueue;
    float mBGQueueLength = 0;
    float mBGQueuePlayTime = 0;
    bool mBGQueueLoading = false;
    std::vector<AudioMixerGroup> mAudioMixerGroup;
};

}  // namespace helvon
