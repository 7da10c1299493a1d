/*
 * Shows text by handing the string, the settings and the object's rectangle to a TextBlock, which
 * does the layout. Measurements, caret queries and the mesh all go through Block, so they answer
 * from the same layout. Building the mesh also yields the glyph texture that MainTexture returns,
 * which is therefore null until the first build.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Font.h"
#include "engine/render/text/TextBlock.h"
#include "engine/scene/Transform.h"

namespace helvon {

Text::Text() : block_(std::make_unique<TextBlock>()) {}

// Defined here because the header only declares TextBlock, and unique_ptr needs the complete type
// to delete it.
Text::~Text() = default;

// Hands over the inputs before each use, since the rectangle can change without any setter of this
// class being called. Code that reads `block_` directly could see an outdated layout.
TextBlock& Text::Block() const {
    block_->Set(text_, settings_, GetTransform().GetRect());
    return *block_;
}

float Text::PreferredWidth() const {
    return Block().PreferredWidth();
}

float Text::PreferredHeight() const {
    return Block().PreferredHeight();
}

int Text::ShownFontSize() const {
    // Read from the laid-out lines, not from the settings, because best fit may have picked
    // another size.
    return Block().Lines().FontSize();
}

int Text::LineCount() const {
    return Count(Block().Lines().All());
}

bool Text::Fits() const {
    return Block().Fits();
}

Caret Text::CaretAt(size_t offset) const {
    return Block().CaretAt(offset);
}

size_t Text::OffsetNearest(Vector2 point) const {
    return Block().OffsetNearest(point);
}

void Text::OnPopulateMesh(Vertices& vertices) {
    // The shared pointer keeps the texture alive for as long as this mesh may be drawn with it.
    glyphs_ = Block().AddQuads(vertices, GetColor(), Density());
    // Tells a shader the foot of each letter from its head.
    constexpr float kHeights[kVerticesPerQuad] = {0, 1, 1, 1, 0, 0};
    // The position within the quad is taken from the index, so the list has to hold whole quads
    // from its very start. Vertex 7 is the second corner of the second quad and gets height 1.
    // Mesh effects that add vertices must therefore come after this.
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i].uv1 = {1, kHeights[i % kVerticesPerQuad]};
}

// The names run from left to right within a row, and the rows from top to bottom.
REFLECT(TextAnchor) {
    type.values({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                 "LowerCenter", "LowerRight"})
        .exported();
}

REFLECT(FontStyle) {
    type.values({"Normal", "Bold", "Italic", "BoldAndItalic"}).exported();
}

REFLECT(HorizontalWrapMode) {
    type.values({"Wrap", "Overflow"}).exported();
}

REFLECT(VerticalWrapMode) {
    type.values({"Truncate", "Overflow"}).exported();
}

// Every property here except the text itself is kept in `settings_`, so a layout setting added
// there reaches the TextBlock without a change to Block.
REFLECT(Text, Graphic) {
    type.property("text", &Text::GetText, &Text::SetText, Content | Lua)
        .property("font", &Text::GetFont, &Text::SetFont, Content | Lua)
        .property("fontSize", &Text::GetFontSize, &Text::SetFontSize, Content | Lua)
        .property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle, Content | Lua)
        .property("supportRichText", &Text::GetSupportRichText, &Text::SetSupportRichText, Content | Lua)
        .property("alignment", &Text::GetAlignment, &Text::SetAlignment, Content | Lua)
        .property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing, Content | Lua)
        .property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow, Content | Lua)
        .property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow, Content | Lua)
        .property("resizeTextForBestFit", &Text::GetResizeTextForBestFit, &Text::SetResizeTextForBestFit, Content | Lua)
        .property("resizeTextMinSize", &Text::GetResizeTextMinSize, &Text::SetResizeTextMinSize, Content | Lua)
        .property("resizeTextMaxSize", &Text::GetResizeTextMaxSize, &Text::SetResizeTextMaxSize, Content | Lua);
}

}  // namespace helvon
