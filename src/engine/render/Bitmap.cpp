/*
 * Turns PNG and JPEG bytes into RGBA pixels and back, and copies and flips pixels in memory.
 * Decoding tells the format by its leading bytes, reads the claimed size straight from the file's
 * header, and hands the bytes to SDL_image only once that size has passed the check. The surface
 * that comes back is brought to one pixel format and copied into a bitmap. Errors on the way pass
 * through Decode, which puts the caller's name before them.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "engine/core/Error.h"

namespace helvon {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

struct Dimensions {
    int64_t width;
    int64_t height;
};

// Bytes beyond the end read as zero.
int64_t BigEndian(std::string_view bytes, size_t offset, size_t count) {
    int64_t value = 0;
    // The first byte counts most: 0x01 0x02 gives 1 * 256 + 2 = 258.
    for (size_t i = offset; i < offset + count; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    return value;
}

Dimensions PngDimensions(std::string_view bytes) {
    // After the 8 bytes of signature come a chunk's length and, at 12, its type; the width and
    // height follow at 16 and 20, so 24 bytes hold all that is read. The length is tested first
    // because substr throws its own exception when it starts past the end.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") throw Error("the PNG has no header");
    if (bytes.rfind("IEND") == std::string_view::npos) throw Error("the PNG is cut short");
    return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

Dimensions JpegDimensions(std::string_view bytes) {
    size_t offset = kJpegStart.size();
    // Walks from segment to segment. Past the end BigEndian gives 0, so a truncated file leaves
    // the loop and ends in the error below.
    while (BigEndian(bytes, offset, 1) == 0xFF) {
        const int64_t marker = BigEndian(bytes, offset + 1, 1);
        // C4, C8 and CC lie in the range of the frame markers but start no frame.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) {
            // The decoder would fill the missing part with grey and report nothing.
            if (bytes.find(kJpegEnd, offset) == std::string_view::npos) throw Error("the JPEG is cut short");
            // After the marker come two bytes of length and one of precision, so the height stands
            // at 5 and the width at 7.
            return {BigEndian(bytes, offset + 7, 2), BigEndian(bytes, offset + 5, 2)};
        }
        // These markers have no length to skip by, or begin the scan, which a frame header has to
        // precede.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
        // The length counts its own two bytes but not the marker: 16 moves on by 18. A second 0xFF
        // is padding, so one step makes it the start of the next marker.
        offset += marker == 0xFF ? 1 : 2 + BigEndian(bytes, offset + 2, 2);
    }
    throw Error("the JPEG has no frame header");
}

void CheckSize(int64_t width, int64_t height) {
    // A PNG side can claim up to 4294967295, hence 64 bits. Zero passes.
    if (std::min(width, height) < 0 || std::max(width, height) > Bitmap::kLongestSide) {
        throw Error("a picture cannot be {} by {} pixels: the limit is {} on each side", width, height,
                    Bitmap::kLongestSide);
    }
}

void LoadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Bitmap Unpack(std::string_view bytes) {
    const bool isPng = bytes.starts_with(kPngStart);
    if (!isPng && !bytes.starts_with(kJpegStart)) throw Error("it is neither a PNG nor a JPEG");
    if (bytes.size() > INT_MAX) throw Error("the file is too large");
    const Dimensions claimed = isPng ? PngDimensions(bytes) : JpegDimensions(bytes);
    // At the limit the pixels take 8192 * 8192 * 4 bytes, which is 256 MiB, so the claim is tested
    // before anything is allocated for them.
    CheckSize(claimed.width, claimed.height);

    LoadCodecs();
    // The 1 has SDL_image close the stream, whether or not it can load the picture.
    Surface rgba(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), Count(bytes)), 1), SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The new surface is made before reset frees the old one. If that fails the pointer is
        // null, so the check below covers both failures.
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) throw Error("the picture is damaged ({})", SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    // A surface may pad its rows, so pitch can exceed the width times 4, while a bitmap's rows lie
    // close together.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Color32));
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width_(width), height_(height) {
    CheckSize(width, height);
    // A negative side cast to size_t would become huge, so the check has to come first.
    pixels_.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name) {
    try {
        return Unpack(bytes);
    } catch (const Error& error) {
        throw Error("{}: {}", name, error.what());
    }
}

std::string Bitmap::EncodePng() const {
    LoadCodecs();
    // The surface borrows the pixels without copying them, so it must not outlive this call.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels_.data()), width_, height_, 32,
                                                             width_ * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // A lambda without captures can serve as SDL's function pointer, so the string travels in
    // data1. The result counts items, not bytes.
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The 0 leaves the sink open, as it lives on the stack and has no close function.
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw Error("cannot make a PNG: {}", SDL_GetError());
    return bytes;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // Subtracting the sides, which are at most 8192, cannot overflow as x + source.width_ could.
    // In a width of 100, a source 30 wide fits up to x = 70; a wider source makes the limit
    // negative, which no x meets.
    if (x < 0 || y < 0 || x > width_ - source.width_ || y > height_ - source.height_) {
        throw Error("{} by {} pixels do not fit at ({}, {})", source.width_, source.height_, x, y);
    }
    for (int row = 0; row < source.height_; ++row) {
        std::copy_n(source.pixels_.begin() + row * source.width_, source.width_,
                    pixels_.begin() + (y + row) * width_ + x);
    }
}

void Bitmap::FlipRows() {
    // Stops at the middle: of 5 rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        const auto row = pixels_.begin() + y * width_;
        std::swap_ranges(row, row + width_, pixels_.end() - (y + 1) * width_);
    }
}

size_t Bitmap::IndexOf(int x, int y) const {
    // Each coordinate is checked by itself, since x = width_ in row 0 would otherwise name the
    // first pixel of row 1.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw Error("({}, {}) lies outside {} by {} pixels", x, y, width_, height_);
    return static_cast<size_t>(y) * width_ + x;
}

}  // namespace helvon
