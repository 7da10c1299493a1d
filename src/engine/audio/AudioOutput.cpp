/*
 * Plays through OpenAL, on the default sound device or on a loopback device whose mix Render
 * returns as floats. Both ways of opening go through Attach, and without a device the volume and
 * pause state are still kept. Decoded samples are uploaded once into a buffer, which is deleted in
 * a Messages phase after their last owner has let go.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace helvon {

AudioOutput::~AudioOutput() {
    if (!IsOpen()) return;
    // Deleting buffers needs the current context, so they go first, then the context, then the
    // device.
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool AudioOutput::OpenDevice() {
    if (!IsOpen() && !Attach(alcOpenDevice(nullptr), nullptr))
        Log::Info("There is no sound device; playing without sound");
    return IsOpen();
}

void AudioOutput::OpenLoopback() {
    // Pairs of key and value, ended by 0. Render relies on mono floats, with one element for each
    // sample.
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_MONO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              kLoopbackFrequency,
                              0};
    if (IsOpen() || !Attach(alcLoopbackOpenDeviceSOFT(nullptr), attributes))
        throw Error("cannot open the loopback sound device");
    isLoopback_ = true;
}

// Takes over the device and closes it if no context can be made. The members are set only on
// success.
bool AudioOutput::Attach(ALCdevice* device, const int* attributes) {
    if (!device) return false;
    context_ = alcCreateContext(device, attributes);
    if (!context_) {
        alcCloseDevice(device);
        return false;
    }
    device_ = device;
    alcMakeContextCurrent(context_);
    // A volume set before the opening takes effect here. It must follow the line above, since the
    // listener belongs to the current context.
    SetVolume(volume_);
    return true;
}

std::vector<float> AudioOutput::Render(double seconds) {
    if (!isLoopback_) throw Error("only the loopback sound device can be listened to");
    // The mix starts as zeros, so a paused output gives silence of the full length.
    std::vector<float> mix(static_cast<size_t>(seconds * kLoopbackFrequency));
    if (!paused_) alcRenderSamplesSOFT(device_, mix.data(), Count(mix));
    return mix;
}

void AudioOutput::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (IsOpen()) alListenerf(AL_GAIN, volume_);
}

unsigned AudioOutput::BufferOf(const std::shared_ptr<const AudioSamples>& samples) {
    for (const Buffer& buffer : buffers_) {
        // An expired entry locks to null and so does not match, even if new samples lie at the old
        // address.
        if (buffer.samples.lock() == samples) return buffer.id;
    }
    unsigned id = 0;
    alGenBuffers(1, &id);
    // OpenAL copies the data, so the buffer does not need the samples. The size is in bytes over
    // both channels: 100 stereo frames make 400.
    alBufferData(id, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->interleaved.data(),
                 static_cast<int>(samples->interleaved.size() * sizeof(int16_t)), samples->frequency);
    buffers_.push_back({samples, id});
    return id;
}

void AudioOutput::OnPhase(Phase phase) {
    if (phase != Phase::Messages) return;
    World& world = World::Current();
    // `paused_` still holds the state from the previous Messages phase, so the time that has just
    // passed is counted by the state it passed in.
    if (!paused_) now_ += world.GetClock().UnscaledDelta();
    SetPaused(world.IsPaused());
    std::erase_if(buffers_, [](const Buffer& buffer) {
        if (!buffer.samples.expired()) return false;
        alDeleteBuffers(1, &buffer.id);
        return true;
    });
}

void AudioOutput::SetPaused(bool paused) {
    // The new state is stored even when there is nothing to pause. A loopback device only plays
    // when Render asks, and Render checks `paused_` itself.
    if (std::exchange(paused_, paused) == paused || !IsOpen() || isLoopback_) return;
    paused ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
}

}  // namespace helvon
