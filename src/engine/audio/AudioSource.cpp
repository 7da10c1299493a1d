/*
 * Maps the settings of a source onto its voices: one optional voice for the clip and a list of
 * voices for one-shots. Each setter stores its value and ApplySettings pushes the result to the
 * voices at once. OnLateUpdate pushes again and drops voices that are done. A position set while
 * no clip is running waits in startTime_ until a voice takes it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflect.h"

namespace helvon {

// Setting the same clip again leaves its voice running. For another, one-shots and a waiting start
// time stay as they are.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    voice_.reset();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isnan(pitch) ? 1 : std::clamp(pitch, kLowestPitch, kHighestPitch);
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplySettings();
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    // Must be read before UnPause, which clears paused_. UnPause lets paused one-shots go on as
    // well.
    const bool resumes = paused_ && IsInClip();
    UnPause();
    // The exchange uses the start time up: after SetTime(3) on an idle source, the first Play
    // starts at 3 and the next at 0. Playing a clip that already runs replaces its voice.
    if (!resumes) voice_.emplace(clip_, std::exchange(startTime_, 0), Settings(1, loop_));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    // The scale is kept beside the voice, since ApplySettings needs it to work out the gain anew.
    if (clip && IsActiveAndEnabled())
        oneShots_.emplace_back(std::move(clip), volumeScale, Settings(volumeScale, false));
}

void AudioSource::Stop() {
    voice_.reset();
    oneShots_.clear();
    paused_ = false;
    startTime_ = 0;
}

void AudioSource::Pause() {
    // An idle source isn't marked as paused, so sounds started later don't begin paused.
    if (IsPlaying()) paused_ = true;
    ApplySettings();
}

void AudioSource::UnPause() {
    paused_ = false;
    ApplySettings();
}

bool AudioSource::IsPlaying() const {
    const auto isLeft = [](const OneShot& shot) { return !shot.voice.HasEnded(); };
    return !paused_ && (IsInClip() || std::any_of(oneShots_.begin(), oneShots_.end(), isLeft));
}

float AudioSource::GetTime() const {
    return IsInClip() ? static_cast<float>(voice_->Position()) : startTime_;
}

void AudioSource::SetTime(float seconds) {
    startTime_ = std::max(0.0f, seconds);
    // A running clip jumps by way of a new voice. Settings carries paused_ over, so a paused clip
    // stays paused at the new position.
    if (IsInClip()) voice_.emplace(clip_, std::exchange(startTime_, 0), Settings(1, loop_));
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnLateUpdate() {
    // Waits for both the clock and the device, or the end of a sound would be cut off. Without a
    // device only the clock counts.
    const auto isSpent = [](const Voice& voice) { return voice.HasEnded() && !voice.IsSounding(); };
    if (voice_ && isSpent(*voice_)) voice_.reset();
    oneShots_.remove_if([&](const OneShot& shot) { return isSpent(shot.voice); });
    // The mixer tells nobody of its changes.
    ApplySettings();
}

VoiceSettings AudioSource::Settings(float volumeScale, bool loop) const {
    // Volume 0.5, scale 0.5 and a group gain of 1 give 0.25. The scale isn't clamped, and OpenAL
    // refuses a negative gain, hence the floor at 0.
    const float gain = mute_ ? 0 : volume_ * volumeScale * outputAudioMixerGroup.Gain();
    return {std::max(0.0f, gain), pitch_, loop, paused_};
}

void AudioSource::ApplySettings() {
    if (voice_) voice_->Apply(Settings(1, loop_));
    for (OneShot& shot : oneShots_) shot.voice.Apply(Settings(shot.volumeScale, false));
}

REFLECT(AudioSource, Component) {
    type.property("clip", &AudioSource::Clip, &AudioSource::SetClip, Content | Lua)
        .property("volume", &AudioSource::Volume, &AudioSource::SetVolume, Content | Lua)
        .property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch, Content | Lua)
        .property("loop", &AudioSource::Loops, &AudioSource::SetLoop, Content | Lua)
        .property("mute", &AudioSource::IsMuted, &AudioSource::SetMute, Content | Lua)
        .field("playOnAwake", &AudioSource::playOnAwake, Content | Lua)
        .field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup, Content | Lua)
        .property("time", &AudioSource::GetTime, &AudioSource::SetTime, Lua)
        .property("isPlaying", &AudioSource::IsPlaying, Lua)
        .method("Play", &AudioSource::Play, Content | Lua)
        .method("PlayOneShot", &AudioSource::PlayOneShot, Content | Lua)
        .defaults(1.0f)
        .method("Stop", &AudioSource::Stop, Content | Lua)
        .method("Pause", &AudioSource::Pause, Content | Lua)
        .method("UnPause", &AudioSource::UnPause, Content | Lua);
}

}  // namespace helvon
