/*
 * Holds a colour in four bytes and multiplies, premultiplies and converts it with rounding to the
 * nearest step.
 */
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace helvon {

// A colour as pixels and vertices hold it. Not premultiplied.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr Color32 White() { return {255, 255, 255, 255}; }
    // Clamps each channel.
    static constexpr Color32 From(Color color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }
    // Adding 127 rounds to the nearest: 128 * 128 gives 16511 / 255 = 64. A factor of 255 changes
    // nothing.
    static constexpr uint8_t Product(uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); }

    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr Color32 Premultiplied() const { return {Product(r, a), Product(g, a), Product(b, a), a}; }

    constexpr Color32 operator*(Color32 other) const {
        return {Product(r, other.r), Product(g, other.g), Product(b, other.b), Product(a, other.a)};
    }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t ToByte(float channel) {
        // Doubles, adds one and halves to round: 0.5 gives 255, then 256 / 2 = 128. NaN fails both
        // comparisons and becomes 0.
        return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>((static_cast<int>(channel * 510) + 1) / 2) : 0;
    }
};

}  // namespace helvon
