/*
 * Scales, fades, blends and extends bitmaps whose colours are stored without being multiplied by
 * their alpha.
 */
#include "tools/pack/pictures/Pixels.h"

#include <algorithm>

#include "engine/core/Error.h"

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

namespace helvon {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;

// Averages the colours by the share each layer has in the resulting alpha. With a top alpha of 128
// and a `below` of 127, white over black gives (0 * 127 + 255 * 128) / 255 = 128. An alpha of 0
// returns early, as it would be the divisor.
Color32 Blend(Color32 bottom, Color32 top) {
    const int below = Color32::Product(bottom.a, 255 - top.a);
    const int alpha = top.a + below;
    if (alpha == 0) return {};
    const auto mix = [&](int under, int over) { return static_cast<uint8_t>((under * below + over * top.a) / alpha); };
    return {mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b), static_cast<uint8_t>(alpha)};
}

}  // namespace

Bitmap Resized(const Bitmap& source, int width, int height) {
    if (source.Width() == width && source.Height() == height) return source;
    Bitmap result(width, height);
    // Filters the colours in linear light, with alpha as a weight, so clear pixels do not tint the
    // edges. A stride of 0 means rows without gaps.
    if (!stbir_resize_uint8_srgb(&source.Pixels().data()->r, source.Width(), source.Height(), 0,
                                 &result.Pixels().data()->r, width, height, 0, kChannels, kAlphaChannel, 0)) {
        throw Error("cannot resize a picture to {} by {}", width, height);
    }
    return result;
}

void Fade(Bitmap& bitmap, float saturation, float opacity) {
    if (saturation == 1 && opacity == 1) return;
    for (Color32& pixel : bitmap.Pixels()) {
        const Color color = pixel.ToColor();
        const float grey = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
        // 0 gives grey and 1 the same colour. Pure red has a grey of 0.3, so at 0.5 its red
        // becomes 0.65 and its green and blue 0.15.
        const auto mix = [&](float channel) { return grey + (channel - grey) * saturation; };
        pixel = Color32::From({mix(color.r), mix(color.g), mix(color.b), color.a * opacity});
    }
}

void PaintOver(Bitmap& bottom, const Bitmap& top, int left, int upper) {
    // The bounds clip to both bitmaps: with `left` -10, a top 40 wide fills columns 0 to 29 from
    // its own 10 to 39.
    for (int y = std::max(0, upper); y < std::min(bottom.Height(), upper + top.Height()); ++y) {
        for (int x = std::max(0, left); x < std::min(bottom.Width(), left + top.Width()); ++x) {
            bottom.At(x, y) = Blend(bottom.At(x, y), top.At(x - left, y - upper));
        }
    }
}

Bitmap Extruded(const Bitmap& source, int margin) {
    Bitmap result(source.Width() + 2 * margin, source.Height() + 2 * margin);
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            // A source 10 wide with a margin of 4 gives 18 columns: 0 to 4 repeat its first, 13 to
            // 17 its last. The source needs at least one pixel each way, or the clamp has no valid
            // range.
            result.At(x, y) = source.At(std::clamp(x - margin, 0, source.Width() - 1),
                                        std::clamp(y - margin, 0, source.Height() - 1));
        }
    }
    return result;
}

}  // namespace helvon
