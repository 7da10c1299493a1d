#pragma once

#include <span>
#include <vector>

#include "engine/render/text/Shaping.h"

namespace helvon {

struct TextLine {
    size_t first = 0;  // Its glyphs, with the spaces and the line end that close it.
    size_t end = 0;
    float width = 0;  // Without the spaces at which it was wrapped.
    float ascent = 0;
    float descent = 0;
    float baseline = 0;  // Below the top of the first line.
};

// Glyphs broken into lines at one font size. There is always at least one line.
class TextLines {
public:
    // Sizes from mark-up grow and shrink with `fontSize`, as it differs from that of the settings.
    void Break(std::span<const TextGlyph> glyphs, const FontFace& mainFace, const TextSettings& settings, int fontSize,
               float wrapWidth);
    // Drops the lines that reach below that height, apart from the first.
    void Truncate(float height);

    const std::vector<TextLine>& All() const { return lines_; }
    int FontSize() const { return fontSize_; }
    float SizeOf(const TextGlyph& glyph) const;
    float AdvanceOf(const TextGlyph& glyph) const { return glyph.shape.advance * SizeOf(glyph); }
    Vector2 Size() const;
    bool FitsIn(Vector2 size) const;
    bool SplitsWord() const { return splitsWord_; }

private:
    size_t EndOfLine(std::span<const TextGlyph> glyphs, size_t first, float wrapWidth);
    TextLine Measure(std::span<const TextGlyph> glyphs, size_t first, size_t end, const FontFace& mainFace) const;

    std::vector<TextLine> lines_;
    int fontSize_ = 0;
    float markupScale_ = 1;
    bool splitsWord_ = false;
};

}  // namespace helvon
