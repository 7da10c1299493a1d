/*
 * Opens a font from memory twice over: HarfBuzz turns characters into placed glyphs, and FreeType
 * turns a glyph into a picture. Both read the same bytes, which the face owns. Shape gives lengths
 * in ems and so holds for any size, while Rasterize works at one pixel size. The two reuse the
 * face's buffer and current size, so one face must not be used by two threads at once.
 */
#include "engine/render/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <atomic>

#include "engine/core/Error.h"

namespace helvon {
namespace {

// FreeType counts lengths in 64ths of a pixel.
constexpr float kSubpixels = 64;
constexpr float kThickening = 0.035F;  // In ems.
// In 16.16 fixed point, where 0x10000 is one: x moves by 0x3600 / 0x10000, about 0.21, for each
// unit of height.
constexpr FT_Matrix kSlant = {0x10000, 0x3600, 0, 0x10000};
// A caret must be able to stand between any two letters.
constexpr hb_feature_t kNoLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

std::atomic<uint32_t> lastId = 0;

}  // namespace

// Each face has a FreeType of its own, so that faces can be made on any thread.
struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    FT_F26Dot6 size = 0;

    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        // This also frees the face, which belongs to the library.
        FT_Done_FreeType(library);
    }

    float ToEms(int units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }
};

// When it throws, handles_ is already built, so its destructor releases whatever was opened.
FontFace::FontFace(std::string bytes, const std::string& name)
    : bytes_(std::move(bytes)), handles_(std::make_unique<Handles>()), id_(++lastId) {
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
    if (FT_Init_FreeType(&handles_->library) != 0 ||
        FT_New_Memory_Face(handles_->library, data, Count(bytes_), 0, &handles_->face) != 0 ||
        !FT_IS_SCALABLE(handles_->face) || handles_->face->units_per_EM == 0) {
        throw Error("{}: it is damaged, or no TrueType or OpenType font", name);
    }
    // The blob and FreeType's face point into bytes_ without a copy. bytes_ is declared before
    // handles_ and so outlives them.
    hb_blob_t* blob = hb_blob_create(bytes_.data(), bytes_.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    handles_->font = hb_font_create(face);
    // The font holds its own reference to the face, and the face one to the blob, so only the
    // local references end here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(handles_->face, character) != 0;
}

float FontFace::Ascent() const {
    return handles_->ToEms(handles_->face->ascender);
}

float FontFace::Descent() const {
    return handles_->ToEms(-handles_->face->descender);
}

std::vector<ShapedGlyph> FontFace::Shape(std::span<const char32_t> characters) {
    hb_buffer_t* buffer = handles_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(characters.data()), Count(characters), 0, -1);
    // Set before the guess, which fills in only what is still unset; script and language are left
    // to it.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles_->font, buffer, &kNoLigatures, 1);

    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer));
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // The cluster is the character's index in the span, because that is how
        // hb_buffer_add_utf32 numbers them. HarfBuzz's default scale is the font's own units,
        // which ToEms expects.
        glyphs[i] = {infos[i].codepoint,
                     infos[i].cluster,
                     handles_->ToEms(places[i].x_advance),
                     {handles_->ToEms(places[i].x_offset), handles_->ToEms(places[i].y_offset)}};
    }
    return glyphs;
}

GlyphPicture FontFace::Rasterize(uint32_t glyph, float pixelsPerEm, bool thickened, bool slanted) {
    FT_Face face = handles_->face;
    const FT_F26Dot6 size = RoundToInt(pixelsPerEm * kSubpixels);
    // With no resolution given, FreeType takes 72 dots per inch, where a point is a pixel. At 20
    // pixels per em, the size is 1280.
    if (handles_->size != size && FT_Set_Char_Size(face, 0, size, 0, 0) != 0) return {};
    handles_->size = size;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    if (thickened) {
        const FT_Pos strength = RoundToInt(pixelsPerEm * kThickening * kSubpixels);
        FT_Outline_Embolden(&face->glyph->outline, strength);
        // Emboldening grows the outline to the right and upward; moving it back by half spreads
        // the growth to both sides. At 20 pixels per em, the strength is 45, or 0.7 pixels.
        FT_Outline_Translate(&face->glyph->outline, -strength / 2, -strength / 2);
    }
    if (slanted) FT_Outline_Transform(&face->glyph->outline, &kSlant);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& coverage = face->glyph->bitmap;
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    // bitmap_top is the height of the top edge above the baseline: with 15 and 18 rows, the bottom
    // lies at -3.
    GlyphPicture picture{Bitmap(width, height, Color32::White()), face->glyph->bitmap_left,
                         face->glyph->bitmap_top - height};
    for (int y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which can be more than the width.
        for (int x = 0; x < width; ++x) picture.bitmap.At(x, y).a = coverage.buffer[y * coverage.pitch + x];
    }
    return picture;
}

}  // namespace helvon
