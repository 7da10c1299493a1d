#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace helvon {

class FontFace;

// A typeface. Any thread may make one; only the main thread sets text in it. A character that it lacks is taken from
// its fall-backs in order, and then from the world's default font and the fall-backs of that.
class Font : public Asset {
public:
    // From the bytes of a TrueType or OpenType file, or the first font of a collection. An error begins with `name`.
    explicit Font(std::string bytes, std::string name = "font");
    ~Font() override;

    // For texts that name no font, until the world ends. Without a default such texts are empty.
    static void SetDefault(std::shared_ptr<Font> regular, std::shared_ptr<Font> bold = nullptr);
    static const std::shared_ptr<Font>& Default();

    FontFace& Face() const { return *face_; }
    // The font among this one and its fall-backs that has the character; null when none has.
    const Font* FindFontWith(char32_t character) const;

    std::vector<std::shared_ptr<Font>> fallbacks;
    std::shared_ptr<Font> bold;  // Without one, bold text thickens this font's glyphs.

private:
    std::unique_ptr<FontFace> face_;
};

}  // namespace helvon
