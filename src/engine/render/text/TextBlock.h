#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Vertex.h"
#include "engine/render/text/TextLines.h"

namespace helvon {

class GlyphAtlas;
class Texture;

// A text set in a rectangle. It works out only what it is asked for, and keeps that until something changes.
class TextBlock {
public:
    void Set(std::string_view text, const TextSettings& settings, const Rect& rect);

    // At the font size of the settings, in whole units.
    float PreferredWidth();
    float PreferredHeight();

    // As shown: after best fit and truncation.
    const TextLines& Lines();
    bool Fits();

    Caret CaretAt(size_t offset);
    size_t OffsetNearest(Vector2 point);

    // Adds a quad for each glyph, on whole pixels at that density, and gives the texture that they use.
    std::shared_ptr<Texture> AddQuads(Vertices& vertices, Color color, float density);

private:
    float WrapWidth() const;
    void Break(TextLines& lines, int fontSize, float wrapWidth) const;
    int BestFitSize();
    // Where the line's baseline begins.
    Vector2 StartOf(const TextLine& line) const;
    size_t OffsetOf(size_t glyph) const;
    // False when the atlas had no room for some glyph.
    bool TryAddQuads(Vertices& vertices, Color color, float density, GlyphAtlas& atlas);

    std::string text_;
    TextSettings settings_;
    Rect rect_;
    std::shared_ptr<Font> font_;
    std::shared_ptr<Font> defaultFont_;

    std::vector<TextGlyph> glyphs_;
    TextLines lines_;
    TextLines trial_;
    bool areLinesStale_ = true;
    bool fits_ = true;
    std::optional<float> preferredWidth_;
    std::optional<float> preferredHeight_;
};

}  // namespace helvon
