#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Bitmap.h"

namespace helvon {

// Lengths are in ems.
struct ShapedGlyph {
    uint32_t index = 0;
    uint32_t character = 0;  // Which of the shaped characters it stands for.
    float advance = 0;
    Vector2 offset;
};

struct GlyphPicture {
    Bitmap bitmap;  // White, with the shape in the alpha.
    int left = 0;   // From the pen to the lower left corner.
    int bottom = 0;
};

// One font file, as FreeType and HarfBuzz see it.
class FontFace {
public:
    FontFace(std::string bytes, const std::string& name);
    ~FontFace();

    // No two faces of a run have the same.
    uint32_t Id() const { return id_; }
    bool Has(char32_t character) const;
    // In ems, both positive.
    float Ascent() const;
    float Descent() const;

    std::vector<ShapedGlyph> Shape(std::span<const char32_t> characters);
    // Empty for a glyph that shows nothing or is damaged.
    GlyphPicture Rasterize(uint32_t glyph, float pixelsPerEm, bool thickened, bool slanted);

private:
    struct Handles;

    std::string bytes_;
    std::unique_ptr<Handles> handles_;
    uint32_t id_;
};

}  // namespace helvon
