#pragma once

#include <vector>

#include "engine/render/text/FontFace.h"
#include "engine/render/text/Markup.h"
#include "engine/render/text/TextSettings.h"

namespace helvon {

struct TextGlyph {
    StyledCharacter character;
    FontFace* face = nullptr;  // Null for one that shows nothing, such as a line end.
    ShapedGlyph shape;
    bool thickened = false;  // Bold, but from a face that is not.
    bool mayBeginLine = false;

    bool EndsLine() const { return character.code == '\n'; }
    bool IsSpace() const { return character.code <= ' ' || character.code == U'\u3000'; }
};

// Chooses a face for each character and turns the characters into glyphs, which are good while the fonts live.
std::vector<TextGlyph> ShapeText(std::string_view text, const Font& font, const TextSettings& settings);

}  // namespace helvon
