#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace helvon {

class AudioOutput;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

// One playing of a clip; destroying it silences it. Its position is reckoned from the output's clock, so it is the
// same with a device and without.
class Voice {
public:
    Voice(std::shared_ptr<AudioClip> clip, double position, const VoiceSettings& settings);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Apply(const VoiceSettings& settings);
    double Position() const;
    bool HasEnded() const { return !settings_.loop && Position() >= clip_->Length(); }
    // A device runs a little behind the clock, and is left to finish.
    bool IsSounding() const;

private:
    void SendSettings() const;

    AudioOutput& output_;
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<const AudioSamples> samples_;
    VoiceSettings settings_;
    double markedPosition_;
    double markedAt_;
    unsigned source_ = 0;  // 0 while there is no device, or it has no source to spare.
};

}  // namespace helvon
