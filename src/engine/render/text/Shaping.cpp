/*
 * Turns text into glyphs in three passes: ParseMarkup gives styled characters, ChooseFace picks a
 * face for each, and ShapeRun shapes neighbors of the same face together. Line breaks are judged
 * last, on the finished glyphs, because shaping may change how many there are.
 */
#include "engine/render/text/Shaping.h"

#include "engine/render/Font.h"

namespace helvon {
namespace {

constexpr float kTabWidth = 1;  // In ems.
constexpr std::u32string_view kNeverFirst = U",.!?:;)]}%，。、！？：；）》」』】〕”’…～％";
constexpr std::u32string_view kNeverLast = U"([{（《「『【〔“‘";

// Wide characters allow a break on either side without a space. Hangul syllables lie between these
// ranges and so break only at spaces and hyphens.
bool IsWide(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool MayBreakBetween(const TextGlyph& before, const TextGlyph& after) {
    const char32_t left = before.character.code;
    const char32_t right = after.character.code;
    // Comes first, so it overrules a space before: "a !" does not break. Spaces themselves never
    // begin a wrapped line.
    if (after.IsSpace() || kNeverFirst.find(right) != std::u32string_view::npos) return false;
    if (kNeverLast.find(left) != std::u32string_view::npos) return false;
    // "well-known" may break after its hyphen, but "-5" stays whole.
    const bool isAfterHyphen = left == '-' && (right < '0' || right > '9');
    return before.IsSpace() || isAfterHyphen || IsWide(left) || IsWide(right);
}

// Bold and italic from the settings add to the tags. A bold face is used only if it has the
// character; otherwise a regular face is thickened. Fallbacks run from the font's own search to
// the default font's, and end at the font itself, so that a character from the space upward always
// has a face.
TextGlyph ChooseFace(StyledCharacter character, const Font& font, FontStyle style) {
    character.style.bold |= style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    character.style.italic |= style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    if (character.code < ' ')
        return {.character = character, .shape = {.advance = character.code == '\t' ? kTabWidth : 0}};
    if (character.style.bold && font.bold && font.bold->Face().Has(character.code))
        return {character, &font.bold->Face()};

    const Font* chosen = font.FindFontWith(character.code);
    if (!chosen && Font::Default()) chosen = Font::Default()->FindFontWith(character.code);
    return {.character = character, .face = &(chosen ? *chosen : font).Face(), .thickened = character.style.bold};
}

void ShapeRun(std::span<const TextGlyph> run, std::vector<TextGlyph>& glyphs) {
    if (!run.front().face) {
        glyphs.insert(glyphs.end(), run.begin(), run.end());
        return;
    }
    std::u32string codes;
    for (const TextGlyph& glyph : run) codes += glyph.character.code;
    // The index counts within the run, not the text. Copying the source glyph keeps its style and
    // text offset, so one run may mix colors and thickening.
    for (const ShapedGlyph& shape : run.front().face->Shape(codes))
        glyphs.emplace_back(run[shape.character]).shape = shape;
}

}  // namespace

std::vector<TextGlyph> ShapeText(std::string_view text, const Font& font, const TextSettings& settings) {
    std::vector<TextGlyph> unshaped;
    for (const StyledCharacter& character : ParseMarkup(text, settings.richText))
        unshaped.push_back(ChooseFace(character, font, settings.fontStyle));

    std::vector<TextGlyph> glyphs;
    for (auto first = unshaped.begin(); first != unshaped.end();) {
        // The first glyph matches its own face, so a run is never empty and the loop moves on.
        const auto end =
            std::find_if(first, unshaped.end(), [&](const TextGlyph& glyph) { return glyph.face != first->face; });
        ShapeRun({first, end}, glyphs);
        first = end;
    }
    for (size_t i = 1; i < glyphs.size(); ++i) glyphs[i].mayBeginLine = MayBreakBetween(glyphs[i - 1], glyphs[i]);
    return glyphs;
}

}  // namespace helvon
