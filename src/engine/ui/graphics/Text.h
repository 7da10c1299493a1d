#pragma once

#include <memory>
#include <string>

#include "engine/render/text/TextSettings.h"
#include "engine/ui/graphics/Graphic.h"

namespace helvon {

class TextBlock;

// Shows UTF-8 text. Rich text knows <b>, <i>, <size=24> and <color=#ff8000> (or a name such as red), each with its
// closing tag; anything else in angle brackets shows as it is. The layout is the same at every scale of the canvas.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }
    const std::shared_ptr<Font>& GetFont() const { return settings_.font; }
    void SetFont(std::shared_ptr<Font> font) { Change(settings_.font, std::move(font)); }
    int GetFontSize() const { return settings_.fontSize; }
    void SetFontSize(int size) { Change(settings_.fontSize, size); }
    FontStyle GetFontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle style) { Change(settings_.fontStyle, style); }
    bool GetSupportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool rich) { Change(settings_.richText, rich); }
    TextAnchor GetAlignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment) { Change(settings_.alignment, alignment); }
    float GetLineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float factor) { Change(settings_.lineSpacing, factor); }
    HorizontalWrapMode GetHorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { Change(settings_.horizontalOverflow, mode); }
    VerticalWrapMode GetVerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { Change(settings_.verticalOverflow, mode); }
    bool GetResizeTextForBestFit() const { return settings_.bestFit; }
    void SetResizeTextForBestFit(bool resize) { Change(settings_.bestFit, resize); }
    int GetResizeTextMinSize() const { return settings_.minSize; }
    void SetResizeTextMinSize(int size) { Change(settings_.minSize, size); }
    int GetResizeTextMaxSize() const { return settings_.maxSize; }
    void SetResizeTextMaxSize(int size) { Change(settings_.maxSize, size); }

    // At the font size, whatever best fit does: the width without wrapping, and the height at the present width.
    // Asking again without a change costs next to nothing.
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vector2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }

    // As it is shown: the size that best fit has chosen, the lines, and whether all of it lies within the rectangle.
    int ShownFontSize() const;
    int LineCount() const;
    bool Fits() const;

    // Offsets are bytes of the text, and places are in the object's own space.
    Caret CaretAt(size_t offset) const;
    size_t OffsetNearest(Vector2 point) const;

    Texture* MainTexture() const override { return glyphs_.get(); }

protected:
    void OnPopulateMesh(Vertices& vertices) override;
    bool IsPixelExact() const override { return true; }

private:
    TextBlock& Block() const;

    std::string text_;
    TextSettings settings_;
    std::unique_ptr<TextBlock> block_;
    std::shared_ptr<Texture> glyphs_;
};

}  // namespace helvon
