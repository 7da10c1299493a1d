#pragma once

// Plays one clip at a time, and any number of one-shot sounds beside it. Sounds have no place in space and run in
// real time, whatever the time scale. A source sounds only while it is active and enabled: disabling it stops all its
// sounds, and with playOnAwake every enabling starts its clip from the beginning.

#include <list>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace helvon {

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Devices play from half to ten times a clip's speed; a pitch beyond is brought to the nearer end, and one that
    // is not a number to 1. At 0 or below a sound would never end.
    static constexpr float kLowestPitch = 0.5F;
    static constexpr float kHighestPitch = 10;
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loops() const { return loop_; }
    void SetLoop(bool loop);
    bool IsMuted() const { return mute_; }
    void SetMute(bool mute);

    // From the beginning, or from where Pause or SetTime left the clip.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // One-shot sounds count too.
    bool IsPlaying() const;

    // Seconds into the clip.
    float GetTime() const;
    void SetTime(float seconds);

    bool playOnAwake = true;
    AudioMixerGroup outputAudioMixerGroup;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        OneShot(std::shared_ptr<AudioClip> clip, float scale, const VoiceSettings& settings)
            : voice(std::move(clip), 0, settings), volumeScale(scale) {}

        Voice voice;
        float volumeScale;
    };

    void OnLateUpdate() override;

    bool IsInClip() const { return voice_ && !voice_->HasEnded(); }
    VoiceSettings Settings(float volumeScale, bool loop) const;
    void ApplySettings();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    float startTime_ = 0;
    std::optional<Voice> voice_;
    std::list<OneShot> oneShots_;
};

}  // namespace helvon
