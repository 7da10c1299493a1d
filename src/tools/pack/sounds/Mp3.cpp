#include "tools/pack/sounds/Mp3.h"

#include <sndfile.h>

#include <cstdio>
#include <memory>

#include "engine/core/Error.h"

namespace helvon {

std::string EncodeMp3(std::span<const float> monoSamples, int rate) {
    // The encoder goes back to write the exact length into its first frame, which is what lets a loop join up.
    const std::unique_ptr<FILE, int (*)(FILE*)> scratch(std::tmpfile(), std::fclose);
    if (!scratch) throw Error("cannot make a temporary file");

    SF_INFO format{.samplerate = rate, .channels = 1, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SNDFILE* encoder = sf_open_fd(fileno(scratch.get()), SFM_WRITE, &format, SF_FALSE);
    if (!encoder) throw Error("cannot encode MP3: {}", sf_strerror(nullptr));
    const auto count = static_cast<sf_count_t>(monoSamples.size());
    const bool isWhole = sf_write_float(encoder, monoSamples.data(), count) == count;
    if (sf_close(encoder) != 0 || !isWhole) throw Error("cannot encode MP3");

    std::fseek(scratch.get(), 0, SEEK_END);
    std::string bytes(std::ftell(scratch.get()), '\0');
    std::fseek(scratch.get(), 0, SEEK_SET);
    if (std::fread(bytes.data(), 1, bytes.size(), scratch.get()) != bytes.size())
        throw Error("cannot read a temporary file");
    return bytes;
}

}  // namespace helvon
