/*
 * Holds the built-in text styles as a table fixed at compile time and finds them by number. The
 * position of an entry is its style number, both for Find and for the names given to reflection.
 * KeFontColor reads an entry and switches on just the parts that it sets.
 */
#include "uitoolkit/text/TextStyles.h"

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

using Ring = TextStyle::Ring;
using Fade = TextStyle::Fade;

constexpr Color Rgb(int red, int green, int blue) {
    return Color::FromBytes(red, green, blue);
}

constexpr Color kWhite = Color::White();
// Many styles share this colour for their inner outline or shadow, so a change here alters all of
// them.
constexpr Color kInk = Rgb(28, 25, 25);

// New styles belong at the end: one put in between would shift the numbers after it, and stored
// types would then mean other looks. For the same reason equal entries, such as 8 and 19, cannot
// be merged. A part that is not named keeps the default of TextStyle, so style 2 sets only a text
// colour, while style 33 has two outlines and a gradient. In a Fade, the first colour is the top
// and the second the bottom.
constexpr TextStyle kStyles[] = {
    /* 0 */ {},
    /* 1 */ {},
    /* 2 */ {.text = Rgb(66, 190, 60)},
    /* 3 */ {.text = Rgb(33, 162, 238)},
    /* 4 */ {.text = Rgb(204, 47, 220)},
    /* 5 */ {.text = Rgb(247, 105, 25)},
    /* 6 */ {.text = Rgb(222, 45, 16)},
    /* 7 */ {.text = Rgb(255, 243, 49)},
    /* 8 */ {.inner = Ring{kInk}},
    /* 9 */ {.text = Rgb(66, 190, 60), .inner = Ring{kInk}},
    /* 10 */ {.text = Rgb(33, 162, 238), .inner = Ring{kInk}},
    /* 11 */ {.text = Rgb(204, 47, 220), .inner = Ring{kInk}},
    /* 12 */ {.text = Rgb(247, 105, 25), .inner = Ring{kInk}},
    /* 13 */ {.text = Rgb(222, 45, 16), .inner = Ring{kInk}},
    /* 14 */ {.text = Rgb(255, 243, 49), .inner = Ring{kInk}},
    /* 15 */ {.text = Rgb(99, 73, 25)},
    /* 16 */ {.text = Rgb(255, 239, 173), .inner = Ring{kInk}},
    /* 17 */ {.text = Rgb(164, 73, 49)},
    /* 18 */ {.text = Rgb(49, 49, 49)},
    /* 19 */ {.inner = Ring{kInk}},
    /* 20 */ {.text = Rgb(255, 202, 58), .inner = Ring{kInk}},
    /* 21 */ {.inner = Ring{kInk}, .gradient = Fade{Rgb(254, 248, 71), Rgb(238, 59, 24)}},
    /* 22 */ {.inner = Ring{Rgb(154, 11, 9)}, .gradient = Fade{Rgb(252, 254, 255), Rgb(252, 254, 140)}},
    /* 23 */ {.inner = Ring{Rgb(25, 25, 25)}, .gradient = Fade{Rgb(255, 250, 234), Rgb(253, 229, 3)}},
    /* 24 */ {.inner = Ring{Rgb(255, 251, 251)}, .gradient = Fade{Rgb(217, 0, 9), Rgb(255, 227, 0)}, .shadow = kInk},
    /* 25 */ {.inner = Ring{kInk, 2}, .gradient = Fade{Rgb(258, 68, 34), Rgb(248, 180, 44)}},
    /* 26 */ {.inner = Ring{kInk}, .gradient = Fade{Rgb(255, 234, 0), Rgb(255, 155, 41)}, .shadow = kInk},
    /* 27 */ {.inner = Ring{kInk}, .gradient = Fade{Rgb(254, 236, 11), Rgb(248, 152, 5)}},
    /* 28 */ {.inner = Ring{kInk}, .gradient = Fade{Rgb(198, 255, 61), Rgb(70, 222, 55)}},
    /* 29 */ {.text = Rgb(255, 250, 110), .inner = Ring{kInk}},
    /* 30 */ {.text = Rgb(244, 226, 178), .inner = Ring{kInk}},
    /* 31 */ {.text = Rgb(255, 255, 238), .inner = Ring{Rgb(206, 85, 8)}},
    /* 32 */ {.inner = Ring{kInk}, .gradient = Fade{kWhite, Rgb(255, 255, 41)}},
    /* 33 */
    {.inner = Ring{kWhite, 1.5F},
     .outer = Ring{Rgb(132, 40, 25), 1.5F},
     .gradient = Fade{Rgb(255, 158, 49), Rgb(238, 32, 25)}},
    /* 34 */ {.inner = Ring{Rgb(16, 8, 0)}, .gradient = Fade{Rgb(255, 255, 214), Rgb(255, 255, 132)}},
    /* 35 */
    {.inner = Ring{Rgb(74, 16, 0)}, .gradient = Fade{Rgb(247, 251, 156), Rgb(238, 129, 66)}, .shadow = Rgb(0, 0, 0)},
    /* 36 */ {.inner = Ring{Rgb(89, 28, 9)}, .shadow = Rgb(0, 0, 0)},
    /* 37 */ {.text = Rgb(68, 85, 90)},
    /* 38 */ {.text = Rgb(222, 45, 18)},
    /* 39 */ {.text = Rgb(149, 149, 149)},
    /* 40 */ {.text = Rgb(41, 108, 24)},
    /* 41 */ {.inner = Ring{Rgb(125, 16, 0)}, .gradient = Fade{Rgb(255, 212, 24), Rgb(255, 132, 37)}},
    /* 42 */ {.text = Rgb(222, 46, 16), .inner = Ring{Rgb(255, 255, 228)}},
    /* 43 */ {.text = Rgb(0, 0, 0), .inner = Ring{Rgb(246, 240, 223)}},
    /* 44 */ {.inner = Ring{Rgb(72, 13, 20)}, .gradient = Fade{Rgb(223, 222, 221), Rgb(153, 141, 118)}},
    /* 45 */ {.inner = Ring{Rgb(72, 13, 20)}, .gradient = Fade{Rgb(255, 223, 62), Rgb(253, 150, 11)}},
};

}  // namespace

const TextStyle* TextStyle::Find(KeFontColorType type) {
    // The type may come from a plain number in Lua. As an unsigned value, -1 becomes huge and
    // fails the test below like any number past the end: 45 finds the last style, 46 finds null.
    const auto index = static_cast<size_t>(type);
    // The table lives as long as the program, so callers may keep the pointer.
    return index < std::size(kStyles) ? &kStyles[index] : nullptr;
}

REFLECT(KeFontColorType) {
    type.exported().value("None", KeFontColorType::None);
    // The names run from "_1" to "_45" and follow the size of the table, so an added style gets
    // its name without a change here. The loop starts at 1 because 0 is already named None.
    for (size_t i = 1; i < std::size(kStyles); ++i) type.value(fmt::format("_{}", i), static_cast<KeFontColorType>(i));
}

}  // namespace helvon
