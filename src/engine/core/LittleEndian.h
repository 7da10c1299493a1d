#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace helvon {

// Appends the lowest `width` bytes of `bits`.
inline void AppendLittleEndian(std::string& bytes, uint64_t bits, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes += static_cast<char>(bits >> (8 * i));
}

// Of at most eight bytes.
inline uint64_t FromLittleEndian(std::string_view bytes) {
    uint64_t bits = 0;
    for (size_t i = 0; i < bytes.size(); ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return bits;
}

}  // namespace helvon
