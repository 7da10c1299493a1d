/*
 * Breaks glyphs into lines, stacks their baselines and tells how much room they take. Break has to
 * come first, because it sets the font size and mark-up scale from which SizeOf, and through it
 * AdvanceOf and the line widths, are worked out. Truncate then takes lines off the end, so Size
 * and FitsIn describe what is left.
 */
#include "engine/render/text/TextLines.h"

namespace helvon {
namespace {

// So that a text fits a rectangle that was given its preferred size, whatever the rounding on the way.
constexpr float kSlack = 0.05F;
constexpr int kLargestSize = 1000;

}  // namespace

void TextLines::Break(std::span<const TextGlyph> glyphs, const FontFace& mainFace, const TextSettings& settings,
                      int fontSize, float wrapWidth) {
    lines_.clear();
    fontSize_ = Clamp(fontSize, 1, kLargestSize);
    // With 20 in the settings and a `fontSize` of 10 the scale is 0.5, so a mark-up size of 30 is
    // set at 15.
    markupScale_ = static_cast<float>(fontSize_) / static_cast<float>(Clamp(settings.fontSize, 1, kLargestSize));
    splitsWord_ = false;
    size_t first = 0;
    for (bool goesOn = true; goesOn;) {
        TextLine line = Measure(glyphs, first, EndOfLine(glyphs, first, wrapWidth), mainFace);
        line.baseline = lines_.empty()
                            ? line.ascent
                            : lines_.back().baseline + (lines_.back().descent + line.ascent) * settings.lineSpacing;
        lines_.push_back(line);
        // A text whose last glyph ends a line gets one more, empty line. There `line.end` equals
        // `first`, which stops the loop and, for an empty text, keeps back() from being called on
        // no glyphs.
        goesOn = line.end < glyphs.size() || (line.end > first && glyphs.back().EndsLine());
        first = line.end;
    }
}

size_t TextLines::EndOfLine(std::span<const TextGlyph> glyphs, size_t first, float wrapWidth) {
    size_t lastBreak = first;
    float width = 0;
    for (size_t i = first; i < glyphs.size(); ++i) {
        if (glyphs[i].EndsLine()) return i + 1;
        if (glyphs[i].mayBeginLine) lastBreak = i;
        width += AdvanceOf(glyphs[i]);
        // Spaces may hang over the edge, and glyphs without advance stay with the one before them.
        // The first glyph is taken however wide it is; otherwise a narrow rectangle would give
        // empty lines without end.
        if (width <= wrapWidth + kSlack || i == first || glyphs[i].IsSpace() || glyphs[i].shape.advance == 0) continue;
        if (lastBreak > first) return lastBreak;
        splitsWord_ = true;
        return i;
    }
    return glyphs.size();
}

TextLine TextLines::Measure(std::span<const TextGlyph> glyphs, size_t first, size_t end,
                            const FontFace& mainFace) const {
    // An empty line has no glyph to take its height from, so it gets that of the font size.
    float largest = first == end ? static_cast<float>(fontSize_) : 0;
    float pen = 0;
    float inkedWidth = 0;
    for (const TextGlyph& glyph : glyphs.subspan(first, end - first)) {
        largest = std::max(largest, SizeOf(glyph));
        pen += AdvanceOf(glyph);
        if (!glyph.IsSpace()) inkedWidth = pen;
    }
    const bool isWrapped = end < glyphs.size() && !glyphs[end - 1].EndsLine();
    // The main face gives the height, so that lines in either script stand equally far apart.
    return {first, end, isWrapped ? inkedWidth : pen, mainFace.Ascent() * largest, mainFace.Descent() * largest};
}

void TextLines::Truncate(float height) {
    while (lines_.size() > 1 && lines_.back().baseline + lines_.back().descent > height + kSlack) lines_.pop_back();
}

float TextLines::SizeOf(const TextGlyph& glyph) const {
    const std::optional<int>& size = glyph.character.style.size;
    return size ? static_cast<float>(Clamp(*size, 1, kLargestSize)) * markupScale_ : static_cast<float>(fontSize_);
}

Vector2 TextLines::Size() const {
    Vector2 size;
    for (const TextLine& line : lines_) size = {std::max(size.x, line.width), line.baseline + line.descent};
    return size;
}

bool TextLines::FitsIn(Vector2 size) const {
    const Vector2 needed = Size();
    return needed.x <= size.x + kSlack && needed.y <= size.y + kSlack;
}

}  // namespace helvon
