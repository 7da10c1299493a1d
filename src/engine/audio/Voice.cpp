/*
 * Reckons where a clip stands from a marked position and the clock, and steers an OpenAL source
 * beside it when there is one. Apply moves the mark whenever the settings change, so that each
 * stretch counts at its own pitch.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioOutput.h"

namespace helvon {

Voice::Voice(std::shared_ptr<AudioClip> clip, double position, const VoiceSettings& settings)
    : output_(World::Current().Get<AudioOutput>()),
      clip_(std::move(clip)),
      settings_(settings),
      markedPosition_(position),
      markedAt_(output_.Now()) {
    if (!output_.IsOpen() || HasEnded()) return;
    samples_ = clip_->Decode();
    alGenSources(1, &source_);
    // With no source to be had the voice is silent, but its position still advances.
    if (!source_) return;
    alSourcei(source_, AL_BUFFER, static_cast<int>(output_.BufferOf(samples_)));
    alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(Position()));
    SendSettings();
    if (!settings_.paused) alSourcePlay(source_);
}

Voice::~Voice() {
    if (source_) alDeleteSources(1, &source_);
}

void Voice::Apply(const VoiceSettings& settings) {
    // An ended voice stays ended: turning on looping here would otherwise bring it back.
    if (settings == settings_ || HasEnded()) return;
    // Taken under the old settings, so before the exchange. From a mark at 0, 2 seconds at pitch 1
    // and then 1 second at pitch 2 give 2 + 1 * 2 = 4.
    markedPosition_ = Position();
    markedAt_ = output_.Now();
    const bool wasPaused = std::exchange(settings_, settings).paused;
    if (!source_) return;
    SendSettings();
    // Only on a change, because alSourcePlay starts a playing source over.
    if (settings_.paused != wasPaused) wasPaused ? alSourcePlay(source_) : alSourcePause(source_);
}

void Voice::SendSettings() const {
    alSourcef(source_, AL_GAIN, settings_.gain);
    alSourcef(source_, AL_PITCH, settings_.pitch);
    alSourcei(source_, AL_LOOPING, settings_.loop);
}

double Voice::Position() const {
    const double length = clip_->Length();
    const double position = markedPosition_ + (settings_.paused ? 0 : (output_.Now() - markedAt_) * settings_.pitch);
    // 5 seconds into a loop of 2 is position 1. An empty clip takes the other branch, as fmod by 0
    // is not a number.
    return settings_.loop && length > 0 ? std::fmod(position, length) : std::min(position, length);
}

bool Voice::IsSounding() const {
    int state = AL_STOPPED;
    if (source_) alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace helvon
