/*
 * Keeps a colour as four floats and does its arithmetic channel by channel, alpha included.
 * Nothing is clamped, so sums and products can leave the range from 0 to 1. Together the operators
 * let the Lerp templates blend colours.
 */
#pragma once

#include <string>

namespace helvon {

// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Divides alpha like the rest, so 255 becomes 1 and 51 becomes 0.2. Bytes outside 0 to 255
    // pass through unclamped.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)} / 255;
    }
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; throws for anything else.
    static Color Parse(const std::string& text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    // Compares exactly, without a tolerance for rounding.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace helvon
