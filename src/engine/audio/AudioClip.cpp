/*
 * Decodes sounds with libsndfile from bytes held in memory. Making a clip opens the file once for
 * its header, so a bad file fails at once; Decode opens it again for the samples and keeps them
 * until UnloadAudioData. The clip's mutex guards those kept samples.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

// Lets libsndfile read a view of bytes through callbacks. The bytes must outlive it, and it cannot
// be copied, because it owns the handle and its own address is what the callbacks receive.
class SoundFile {
public:
    SoundFile(const std::string& name, std::string_view bytes) : bytes_(bytes) {
        SF_VIRTUAL_IO access{&Size, &Seek, &Read, nullptr, &Tell};
        // libsndfile keeps the reason for a failed opening in one global.
        static std::mutex opening;
        const std::scoped_lock lock(opening);
        file_ = sf_open_virtual(&access, SFM_READ, &info_, this);
        if (!file_) throw Error("the sound \"{}\" cannot be read: {}", name, sf_strerror(nullptr));
    }
    ~SoundFile() { sf_close(file_); }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    const SF_INFO& Info() const { return info_; }

    // Block by block, because a damaged header may announce any length; as floats, because lossy formats overshoot.
    std::vector<int16_t> ReadAll() {
        // The count is in single samples, not frames, and must be a multiple of the channels. 8192
        // suits mono and stereo, and AudioClip's constructor refuses the rest.
        std::vector<int16_t> samples;
        float block[8192];
        for (sf_count_t count = 0; (count = sf_read_float(file_, block, std::size(block))) > 0;) {
            for (const float level : std::span(block, count)) {
                // Clamped before the cast, which is undefined for values out of range: 1.2 becomes
                // 32767, -1 becomes -32767 and 0.5 becomes 16383.
                samples.push_back(static_cast<int16_t>(std::max(-1.0f, std::min(1.0f, level)) * INT16_MAX));
            }
        }
        return samples;
    }

private:
    static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes_); }
    static sf_count_t Tell(void* self) { return Of(self).position_; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // The position stays between 0 and the size: at 40 of 100 bytes, a step of 80 is cut to 60
        // and one of -50 to -40. Read depends on this, since string_view::copy throws for a start
        // past the end.
        return Of(self).position_ = origin + std::clamp(offset, -origin, Size(self) - origin);
    }

    static sf_count_t Read(void* buffer, sf_count_t count, void* self) {
        const auto copied =
            static_cast<sf_count_t>(Of(self).bytes_.copy(static_cast<char*>(buffer), count, Tell(self)));
        Of(self).position_ += copied;
        return copied;
    }

    std::string_view bytes_;
    sf_count_t position_ = 0;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

}  // namespace

AudioClip::AudioClip(std::string clipName, std::string fileBytes) : fileBytes_(std::move(fileBytes)) {
    name = std::move(clipName);
    // The info must be copied, because the temporary SoundFile is gone after this statement. The
    // name is set before, as the errors quote it.
    const SF_INFO info = SoundFile(name, fileBytes_).Info();
    if (info.channels > 2) throw Error("the sound \"{}\" is neither mono nor stereo", name);
    frames_ = info.frames;
    channels_ = info.channels;
    frequency_ = info.samplerate;
}

std::shared_ptr<const AudioSamples> AudioClip::Decode() {
    // Held while decoding, so a second thread waits and gets the same samples instead of decoding
    // them again.
    const std::scoped_lock lock(mutex_);
    if (!samples_) {
        samples_ =
            std::make_shared<AudioSamples>(AudioSamples{channels_, frequency_, SoundFile(name, fileBytes_).ReadAll()});
    }
    return samples_;
}

void AudioClip::UnloadAudioData() {
    const std::scoped_lock lock(mutex_);
    samples_.reset();
}

REFLECT(AudioClip, Asset) {
    type.property("length", &AudioClip::Length, Lua)
        .property("channels", &AudioClip::Channels, Lua)
        .property("frequency", &AudioClip::Frequency, Lua)
        .method("UnloadAudioData", &AudioClip::UnloadAudioData, Lua);
}

}  // namespace helvon
