#pragma once

#include <memory>

#include "engine/math/Vector.h"

namespace helvon {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncating drops the lines that do not fit, but never the first.
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    std::shared_ptr<Font> font;  // Null for the default.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Best fit takes the largest size between the two at which the text fits and no word is split.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    bool operator==(const TextSettings&) const = default;
};

// A place between two characters: a line from `bottom` upward.
struct Caret {
    Vector2 bottom;
    float height = 0;
};

}  // namespace helvon
