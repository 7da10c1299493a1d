/*
 * Reads colour text in hex digits, checking all of it before any digit is converted.
 */
#include "engine/math/Color.h"

#include "engine/core/Error.h"

namespace helvon {

Color Color::Parse(const std::string& text) {
    // Empty text wraps this to a huge number, which does no harm: it fails the '#' test and is
    // rejected.
    const size_t digits = text.size() - 1;
    const bool isHex =
        text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!isHex || (digits != 3 && digits != 4 && digits != 6 && digits != 8)) {
        throw Error("\"{}\" is not a colour such as \"#ff8800\"", text);
    }

    const size_t width = digits <= 4 ? 1 : 2;
    int channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits / width; ++i) {
        // A lone digit is doubled: "f" is 15 * 0x11 = 255, "8" is 8 * 0x11 = 136, as "ff" and "88"
        // would give.
        channels[i] = std::stoi(text.substr(1 + i * width, width), nullptr, 16) * (width == 1 ? 0x11 : 1);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace helvon
