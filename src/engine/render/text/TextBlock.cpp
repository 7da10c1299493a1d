/*
 * Lays out a text in a rectangle, answers questions about carets and sizes, and adds its quads to
 * a mesh. Set comes first and only marks what has become stale; shaping is redone when the text,
 * settings or default font change, and lines are broken again when Lines is next called. Measuring
 * uses trial_, so that it leaves the lines to be drawn alone. Positions come from StartOf, with y
 * growing upward.
 */
#include "engine/render/text/TextBlock.h"

#include <utility>

#include "engine/render/Font.h"
#include "engine/render/text/GlyphAtlas.h"

namespace helvon {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
// Larger glyphs are drawn at this size and stretched.
constexpr float kMostPixelsPerEm = 256;

}  // namespace

void TextBlock::Set(std::string_view text, const TextSettings& settings, const Rect& rect) {
    if (text != text_ || settings != settings_ || Font::Default() != defaultFont_) {
        text_ = text;
        settings_ = settings;
        defaultFont_ = Font::Default();
        font_ = settings.font ? settings.font : defaultFont_;
        glyphs_ = font_ ? ShapeText(text_, *font_, settings_) : std::vector<TextGlyph>();
        lines_ = trial_ = {};
        preferredWidth_ = preferredHeight_ = std::nullopt;
        areLinesStale_ = true;
    }
    // Wrapping depends on the width, so the preferred height goes with it; the preferred width is
    // measured unwrapped and stays. A rectangle that only moves keeps its lines, as StartOf adds
    // the position later.
    if (rect.width != rect_.width) preferredHeight_.reset();
    if (rect.Size() != rect_.Size()) areLinesStale_ = true;
    rect_ = rect;
}

// A rectangle without width has not been laid out yet; one glyph to a line would serve nobody.
float TextBlock::WrapWidth() const {
    return settings_.horizontalOverflow == HorizontalWrapMode::Wrap && rect_.width > 0 ? rect_.width : kEndless;
}

void TextBlock::Break(TextLines& lines, int fontSize, float wrapWidth) const {
    if (font_) lines.Break(glyphs_, font_->Face(), settings_, fontSize, wrapWidth);
}

float TextBlock::PreferredWidth() {
    if (!preferredWidth_) {
        Break(trial_, settings_.fontSize, kEndless);
        // Rounded up, so that a box of this width is not a fraction too narrow: 80.2 gives 81.
        preferredWidth_ = std::ceil(trial_.Size().x);
    }
    return *preferredWidth_;
}

float TextBlock::PreferredHeight() {
    if (!preferredHeight_) {
        Break(trial_, settings_.fontSize, WrapWidth());
        preferredHeight_ = std::ceil(trial_.Size().y);
    }
    return *preferredHeight_;
}

// Searches by halves for the largest size that fits without splitting a word, taking it that
// smaller sizes fit if a larger one does. The smallest size is returned untested, even when it
// does not fit.
int TextBlock::BestFitSize() {
    int low = std::max(1, settings_.minSize);
    for (int high = settings_.maxSize; low < high;) {
        // Rounds up, or low = middle would repeat forever: between 10 and 11 it tries 11. From 10
        // to 40 it first tries 25, then 33 if that fits.
        const int middle = high - (high - low) / 2;
        Break(trial_, middle, WrapWidth());
        if (trial_.FitsIn(rect_.Size()) && !trial_.SplitsWord()) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

const TextLines& TextBlock::Lines() {
    if (std::exchange(areLinesStale_, false)) {
        Break(lines_, settings_.bestFit ? BestFitSize() : settings_.fontSize, WrapWidth());
        // Measured before truncating, since afterwards the cut text would seem to fit.
        fits_ = lines_.FitsIn(rect_.Size());
        if (settings_.verticalOverflow == VerticalWrapMode::Truncate) lines_.Truncate(rect_.height);
    }
    return lines_;
}

bool TextBlock::Fits() {
    Lines();
    return fits_;
}

// Needs up-to-date lines, and at least one. The pen starts on the baseline.
Vector2 TextBlock::StartOf(const TextLine& line) const {
    // The alignment counts through three rows of three: 5 is row 1, column 2, so middle right.
    // Each step moves the text by half the free space: a line of 120 in a width of 200 starts 40
    // in when centered.
    const auto [row, column] = std::div(static_cast<int>(settings_.alignment), 3);
    const TextLine& last = lines_.All().back();
    const float top = rect_.Max().y - (rect_.height - last.baseline - last.descent) * static_cast<float>(row) / 2;
    return {rect_.x + (rect_.width - line.width) * static_cast<float>(column) / 2, top - line.baseline};
}

// One past the last glyph stands for the end of the text, so a line's end can be passed in as it
// is.
size_t TextBlock::OffsetOf(size_t glyph) const {
    return glyph < glyphs_.size() ? glyphs_[glyph].character.offset : text_.size();
}

Caret TextBlock::CaretAt(size_t offset) {
    const std::vector<TextLine>& lines = Lines().All();
    if (lines.empty()) return {rect_.Min(), rect_.height};
    // An offset where one line ends and the next begins belongs to the next. The search stops
    // short of the last line, which thereby takes everything left over.
    const TextLine& line = *std::find_if(lines.begin(), lines.end() - 1,
                                         [&](const TextLine& each) { return offset < OffsetOf(each.end); });
    Vector2 pen = StartOf(line);
    for (size_t i = line.first; i < line.end && OffsetOf(i) < offset; ++i) pen.x += lines_.AdvanceOf(glyphs_[i]);
    return {{pen.x, pen.y - line.descent}, line.ascent + line.descent};
}

size_t TextBlock::OffsetNearest(Vector2 point) {
    const std::vector<TextLine>& lines = Lines().All();
    if (lines.empty()) return 0;
    // Takes the first line whose lower edge is not above the point, so a point over the text gets
    // the first line and one below it the last.
    const TextLine& line = *std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& each) {
        return point.y >= StartOf(each).y - each.descent;
    });
    float pen = StartOf(line).x;
    for (size_t i = line.first; i < line.end; ++i) {
        const float advance = lines_.AdvanceOf(glyphs_[i]);
        // The offset after a closing space belongs to the next line, so a click beyond the end of
        // this one stays before the space.
        const bool closesLine = i + 1 == line.end && &line != &lines.back() && glyphs_[i].IsSpace();
        // The nearer edge of the glyph wins: for one from 10 to 18, a point at 13 lands before it
        // and one at 15 goes on.
        if (closesLine || point.x < pen + advance / 2) return OffsetOf(i);
        pen += advance;
    }
    return OffsetOf(line.end);
}

std::shared_ptr<Texture> TextBlock::AddQuads(Vertices& vertices, Color color, float density) {
    if (glyphs_.empty()) return nullptr;
    GlyphAtlas& atlas = World::Current().Get<GlyphAtlas>();
    const size_t before = vertices.size();
    if (!TryAddQuads(vertices, color, density, atlas)) {
        // Quads added so far point into the old page, and a mesh draws with one texture, so all of
        // them are made again. If the text overfills even the new page, the quads that found room
        // remain.
        vertices.resize(before);
        atlas.TurnPage();
        TryAddQuads(vertices, color, density, atlas);
    }
    // Read only now, because the page may have been turned; the quads must be drawn with this one.
    return atlas.Page();
}

bool TextBlock::TryAddQuads(Vertices& vertices, Color color, float density, GlyphAtlas& atlas) {
    for (const TextLine& line : Lines().All()) {
        Vector2 pen = StartOf(line);
        for (const TextGlyph& glyph : std::span(glyphs_).subspan(line.first, line.end - line.first)) {
            const float size = lines_.SizeOf(glyph);
            const Vector2 pixel = (pen + glyph.shape.offset * size) * density;
            // The pen moves before anything is skipped, so spaces still take up room. Glyphs
            // without a face have codes below the space, so the skip also keeps a null face from
            // the atlas.
            pen.x += lines_.AdvanceOf(glyph);
            if (glyph.IsSpace()) continue;

            const CharacterStyle& style = glyph.character.style;
            // In quarters, so that resizing the window does not fill the atlas.
            const float pixelsPerEm = Clamp(std::round(size * density * 4) / 4, 1.0F, kMostPixelsPerEm);
            const GlyphAtlas::Entry* entry =
                atlas.Find({glyph.face, glyph.shape.index, pixelsPerEm, glyph.thickened, style.italic});
            if (!entry) return false;
            if (entry->box.width == 0) continue;

            // Below the limit a texel covers exactly one pixel. At the limit the picture is
            // stretched: size 400 at density 1 gives 400 / 256 = 1.5625 units. Clamp returns the
            // limit itself, so the comparison is exact.
            const float unitsPerTexel = pixelsPerEm == kMostPixelsPerEm ? size / pixelsPerEm : 1 / density;
            // Starting on whole pixels keeps texels and pixels aligned.
            const Vector2 origin = Vector2{std::round(pixel.x), std::round(pixel.y)} / density;
            AddQuad(
                vertices,
                Rect::FromCorners(origin + entry->box.Min() * unitsPerTexel, origin + entry->box.Max() * unitsPerTexel),
                entry->uv, Color32::From(style.color ? style.color->WithAlpha(style.color->a * color.a) : color));
        }
    }
    return true;
}

}  // namespace helvon
