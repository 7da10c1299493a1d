#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/assets/Asset.h"

namespace helvon {

struct AudioSamples {
    int channels = 1;
    int frequency = 0;
    std::vector<int16_t> interleaved;
};

// A sound, kept as the bytes of its file (WAV, MP3, Ogg or FLAC; mono or stereo) and decoded when it is first heard.
// Any thread may make and decode one, which is how a loader keeps a long track from holding up a frame.
class AudioClip : public Asset {
public:
    // Throws an Error that names the clip when the bytes are no such file.
    AudioClip(std::string clipName, std::string fileBytes);

    float Length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }  // In seconds.
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }

    std::shared_ptr<const AudioSamples> Decode();
    // Lets go of the decoded samples. A sound that is playing keeps them to its end.
    void UnloadAudioData();

private:
    std::string fileBytes_;
    int64_t frames_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    std::mutex mutex_;
    std::shared_ptr<const AudioSamples> samples_;
};

}  // namespace helvon
