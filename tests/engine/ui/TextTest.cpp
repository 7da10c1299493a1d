/*
 * Checks how a label measures, wraps, truncates, aligns and draws its text. Show() sets text and
 * size on one shared label, whose layout is then asked for directly; the drawing tests go through
 * Shoot(). Settings made on the label stay for the rest of a test, so the order of the lines
 * matters. Offsets into the text count UTF-8 bytes, three for each Chinese character used here.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/core/Strings.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "support/DrawingTest.h"

namespace helvon {
namespace {

class TextDrawing : public DrawingTest {
protected:
    TextDrawing() { label->SetFontSize(40); }

    Text& Show(const std::string& text, Vector2 size = {600, 600}) {
        label->SetText(text);
        label->GetTransform().SetSize(size);
        return *label;
    }

    // The text with "|" wherever a new line begins.
    std::string Wrapped(const std::string& text, float width) {
        Show(text, {width, 1000});
        std::string marked;
        float y = label->CaretAt(0).bottom.y;
        // NextCodePoint() moves the offset on, so the loop header has no step. The mark goes in
        // before the character that starts the new line, and a height of 1000 keeps lines from
        // being cut off.
        for (size_t offset = 0; offset < text.size();) {
            const float next = label->CaretAt(offset).bottom.y;
            if (std::exchange(y, next) != next) marked += '|';
            AppendCodePoint(marked, NextCodePoint(text, offset));
        }
        return marked;
    }

    Ref<Text> label = Put<Text>({0, 0, 600, 600});
};

// A Chinese character is one em wide, and a line of the default font is 1.25 em high.
TEST_F(TextDrawing, MeasuresBothScripts) {
    EXPECT_EQ(Show("你好世界").PreferredSize(), (Vector2{160, 50}));
    // A narrow box changes the preferred height, here two lines, but not the width, which is that
    // of the unwrapped text.
    EXPECT_EQ(Show("你好世界", {90, 10}).PreferredSize(), (Vector2{160, 100}));
    // Lines of 50, 50 and 100: the empty one counts, and the last is as high as its larger size
    // asks.
    EXPECT_EQ(Show("你\n\n<size=80>好</size>").PreferredSize(), (Vector2{80, 200}));
    label->SetLineSpacing(2);
    // The final line break opens a second line. Spacing doubles the first line's step to 100, and
    // the last adds its plain 50.
    EXPECT_EQ(Show("a\n").PreferredHeight(), 150);
    EXPECT_LT(Show("AV").PreferredWidth(), Show("A").PreferredWidth() + Show("V").PreferredWidth() - 1) << "kerning";
    EXPECT_GT(Show("<b>Wide words</b>").PreferredWidth(), Show("Wide words").PreferredWidth());
}

TEST_F(TextDrawing, WrapsWhereAReaderWould) {
    EXPECT_EQ(Wrapped("one two three", 170), "one two |three");
    EXPECT_EQ(Wrapped("well-known", 150), "well-|known");
    // Four characters fill 160, but the full stop may not start a line, so it takes the character
    // before it along.
    EXPECT_EQ(Wrapped("你好世界。", 160), "你好世|界。");
    // An opening bracket may not end a line and a closing one may not start it, so both breaks
    // come one character early.
    EXPECT_EQ(Wrapped("你好（世界）", 130), "你好|（世|界）");
    // Too narrow for even one letter, yet each line must take one or the wrapping would never
    // finish.
    EXPECT_EQ(Wrapped("mmm", 5), "m|m|m");
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(Wrapped("one two\nthree", 5), "one two\n|three");
}

TEST_F(TextDrawing, TruncatesOrShrinksWhatDoesNotFit) {
    EXPECT_EQ(Show("一二三四五六", {80, 110}).LineCount(), 2);
    EXPECT_FALSE(label->Fits());
    // The first line stays even in a box lower than itself.
    EXPECT_EQ(Show("一二三四五六", {80, 5}).LineCount(), 1);
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(label->LineCount(), 3);

    label->SetResizeTextForBestFit(true);
    // At 30 three characters fit in 90, and two lines of 37.5 make 75. At 31 two fit, and three
    // lines are too high.
    EXPECT_EQ(Show("一二三四五六", {90, 80}).ShownFontSize(), 30);
    EXPECT_TRUE(label->Fits());
    // Best fit shrinks but does not grow beyond the set size.
    EXPECT_EQ(Show("一", {900, 800}).ShownFontSize(), 40);
    EXPECT_EQ(Show("Unbroken", {100, 800}).LineCount(), 1);
}

TEST_F(TextDrawing, OnlyWellFormedTagsVanish) {
    // The number is how many glyphs remain. An unclosed tag still works, a stray or malformed one
    // stays as text, and a byte that is not UTF-8 counts as one glyph.
    const std::pair<const char*, size_t> cases[] = {
        {"<b>a<i>b</i></b>", 2},
        {"<COLOR=\"#FF0000\">a</color>", 1},
        {"<color=red>a", 1},
        {"<size=999999999>a</size>", 1},
        {"a<b", 3},
        {"</b>", 4},
        {"<size=x>", 8},
        {"<color=#12>", 11},
        {"<>\xFF", 3},
    };
    for (const auto& [text, glyphs] : cases) EXPECT_EQ(Show(text).GetMesh().size(), glyphs * kVerticesPerQuad) << text;
    label->SetSupportRichText(false);
    EXPECT_EQ(Show("<b>a</b>").GetMesh().size(), 8 * kVerticesPerQuad);
}

TEST_F(TextDrawing, AlignmentPlacesCaretsAndCaretsFindOffsets) {
    // Local coordinates run from -300 to 300 and the text is 80 by 50, so centred text starts at
    // (-40, -25).
    const std::pair<TextAnchor, Vector2> cases[] = {{TextAnchor::UpperLeft, {-300, 250}},
                                                    {TextAnchor::MiddleCenter, {-40, -25}},
                                                    {TextAnchor::LowerRight, {220, -300}}};
    for (const auto& [alignment, start] : cases) {
        label->SetAlignment(alignment);
        EXPECT_EQ(Show("你好").CaretAt(0).bottom, start);
        EXPECT_EQ(label->CaretAt(6).bottom, (start + Vector2{80, 0}));
        // 45 is nearer to the gap at 40 than to the end at 80, which is byte 3.
        EXPECT_EQ(label->OffsetNearest(start + Vector2{45, 10}), 3U);
    }
    // Points far outside go to the end of the nearest line: before the line break at 2, or at the
    // end at 5.
    EXPECT_EQ(Show("ab\ncd").OffsetNearest({999, 999}), 2U);
    EXPECT_EQ(label->OffsetNearest({999, -999}), 5U);
    EXPECT_EQ(Show("").CaretAt(0).height, 50);
}

TEST_F(TextDrawing, IsAsCrispAtAnyScaleAndPlace) {
    Show("Hi <color=#ff0000>你好</color>", {300, 100});
    label->GetTransform().SetAnchoredPosition({200, 200});
    Shoot();
    const int white = CountPixels(kWhite);
    const int red = CountPixels(kRed);
    EXPECT_GT(white, 50);
    EXPECT_GT(red, 200);

    const Ref<CanvasScaler> scaler = canvas->GetObject().AddComponent<CanvasScaler>();
    // Half the reference width doubles the scale, so size 20 again gives 40 pixels. The position
    // becomes (400.4, 400.6), and the glyphs must settle on whole pixels for the counts to match.
    scaler->referenceResolution.x = 360;
    label->SetFontSize(20);
    label->GetTransform().SetAnchoredPosition({200.2F, 200.3F});
    Shoot();
    EXPECT_EQ(CountPixels(kWhite), white);
    EXPECT_EQ(CountPixels(kRed), red);
}

TEST_F(TextDrawing, OlderLabelsSurviveAFullAtlas) {
    Show("Still here");
    const Bitmap before = Shoot();
    // Off the screen, so its glyphs crowd the atlas without touching the picture being compared.
    const Ref<Text> other = Put<Text>({5000, 0, 9000, 9000});
    other->SetFontSize(250);
    std::string many;
    for (char32_t code = U'一'; code < U'一' + 50; ++code) AppendCodePoint(many, code);
    other->SetText(many);
    EXPECT_TRUE(Shoot() == before);
    EXPECT_EQ(other->GetMesh().size(), 50 * kVerticesPerQuad);
    EXPECT_NE(other->MainTexture(), label->MainTexture());
}

}  // namespace
}  // namespace helvon
