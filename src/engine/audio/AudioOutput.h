#pragma once

// Where a world's sounds go. It is silent until the app opens a device; sources keep their time either way, by a
// clock that follows real time and stands still, like the device, while the app is paused.

#include <AL/alc.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

namespace helvon {

class AudioOutput : public Service {
public:
    static constexpr int kLoopbackFrequency = 44100;

    ~AudioOutput() override;

    // Says whether the machine has a sound device; without one, all stays silent.
    bool OpenDevice();
    // In place of a device: nothing is heard, and Render gives the next stretch of the mix in mono.
    void OpenLoopback();
    std::vector<float> Render(double seconds);

    bool IsOpen() const { return context_ != nullptr; }
    double Now() const { return now_; }

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // The OpenAL buffer with these samples. It stays for as long as they do.
    unsigned BufferOf(const std::shared_ptr<const AudioSamples>& samples);

    void OnPhase(Phase phase) override;

private:
    struct Buffer {
        std::weak_ptr<const AudioSamples> samples;
        unsigned id = 0;
    };

    bool Attach(ALCdevice* device, const int* attributes);
    void SetPaused(bool paused);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<Buffer> buffers_;
    double now_ = 0;
    float volume_ = 1;
    bool paused_ = false;
    bool isLoopback_ = false;
};

}  // namespace helvon
