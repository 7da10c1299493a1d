#pragma once

#include <optional>

#include "engine/math/Color.h"

namespace helvon {

// None, then _1 to _45, as content and Lua name them.
enum class KeFontColorType { None };

struct TextStyle {
    struct Ring {
        Color color;
        float width = 1;
    };
    struct Fade {
        Color top;
        Color bottom;
    };

    // Null for a number that is no style.
    static const TextStyle* Find(KeFontColorType type);

    Color text = Color::White();
    std::optional<Ring> inner;
    std::optional<Ring> outer;
    std::optional<Fade> gradient;
    std::optional<Color> shadow;
};

}  // namespace helvon
