#include "tools/pack/pictures/Emoji.h"

#include <hb-ot.h>

#include <algorithm>
#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "tools/pack/pictures/Pixels.h"

namespace helvon {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Asks for the coloured form of a character, which is the only one that this font has.
constexpr const char* kEmojiSelector = "\uFE0F";

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*destroy)(T*)) {
    return {object, destroy};
}

hb_codepoint_t GlyphOf(const std::string& emoji, hb_font_t* font) {
    const auto buffer = Own(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), ReplaceAll(emoji, kEmojiSelector, "").c_str(), -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    return count == 1 ? glyphs->codepoint : 0;
}

}  // namespace

Bitmap PaintEmoji(const std::string& emoji) {
    const auto file = Own(hb_blob_create_from_file_or_fail(kFontFile), hb_blob_destroy);
    if (!file) throw Error("cannot read {}", kFontFile);
    const auto face = Own(hb_face_create(file.get(), 0), hb_face_destroy);
    const auto font = Own(hb_font_create(face.get()), hb_font_destroy);

    // The font keeps each of its glyphs as a PNG file.
    const hb_codepoint_t glyph = GlyphOf(emoji, font.get());
    const auto png = Own(hb_ot_color_glyph_reference_png(font.get(), glyph), hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(png.get(), &size);
    if (glyph == 0 || size == 0) throw Error("\"{}\" is not one emoji that the font has", emoji);

    // The glyphs are a little wider than high, with nothing in the margins.
    const Bitmap wide = Bitmap::Decode({bytes, size}, emoji);
    const int side = std::min(wide.Width(), wide.Height());
    Bitmap square(side, side);
    PaintOver(square, wide, (side - wide.Width()) / 2, (side - wide.Height()) / 2);
    return square;
}

}  // namespace helvon
