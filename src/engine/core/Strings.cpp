/*
 * Converts between UTF-8 and UTF-16, and trims, splits, parses and encodes text. All decoding of
 * UTF-8 goes through NextCodePoint and all encoding through AppendCodePoint, so conversion, length
 * and prefix agree on what damaged input counts as. Functions that return a string_view give a
 * part of the caller's text, which must outlive the result.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace helvon {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Surrogates are halves of a UTF-16 pair and no characters of their own, so neither the decoder
// nor the encoder lets them through.
bool IsCharacter(char32_t codePoint) {
    return codePoint <= kLastCodePoint && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
}

int UnitsOf(char32_t codePoint) {
    return codePoint >= kFirstSupplementary ? 2 : 1;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. In "+-5" the plus stays, so that the parse fails
    // instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over, as in "12px", fails, and so does a number out of range. from_chars reads
    // "inf" and "nan" as floating-point numbers; isfinite turns them away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& offset) {
    // Moves past the lead byte at once, so each failure below has used up exactly one byte and a
    // caller's loop still gets on. At the end of the text, `at` throws.
    const auto lead = static_cast<unsigned char>(text.at(offset++));
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start an overlong form, and
    // leads above 0xF4 lie beyond the last code point.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (following > text.size() - offset) return kReplacementCharacter;
    // Keeps the lead's payload bits. For E2 82 AC two bytes follow, the mask is 0x0F and leaves 2;
    // the loop then makes 0x82 and 0x20AC.
    char32_t codePoint = lead & (0x3FU >> following);
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
    // Rejects overlong forms, such as E0 80 80 for 0, which would give one character several
    // spellings, and encoded surrogates.
    if (codePoint < kSmallest[following] || !IsCharacter(codePoint)) return kReplacementCharacter;
    // Only a whole character takes its following bytes along; after a failure the next call looks
    // at them one by one.
    offset += following;
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (!IsCharacter(codePoint)) codePoint = kReplacementCharacter;
    const int following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < kFirstSupplementary ? 2 : 3;
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // The lead takes the bits above those of the following bytes, six for each: 0x20AC gives E2,
    // then 82 and AC.
    text += static_cast<char>(kLeads[following] | codePoint >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = NextCodePoint(text, offset);
        if (codePoint < kFirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give D83D and its low ten,
            // 0x200, give DE00. The subtraction does not touch the low ten bits, so the second
            // unit does without it.
            units += static_cast<char16_t>(0xD800 + ((codePoint - kFirstSupplementary) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        // A surrogate without its partner is passed on as it is, and AppendCodePoint writes the
        // replacement character for it.
        if (IsHighSurrogate(codePoint) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            codePoint = kFirstSupplementary + ((codePoint & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        AppendCodePoint(bytes, codePoint);
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (size_t offset = 0; offset < text.size();) units += UnitsOf(NextCodePoint(text, offset));
    return units;
}

std::string_view Utf16Prefix(std::string_view text, int units) {
    size_t end = 0;
    // `end` moves only in the loop's step, which the break skips, so a character that does not fit
    // is left out whole. With 2 units, a one-unit letter followed by a pair gives just the letter.
    // Zero or fewer units give an empty prefix.
    for (size_t offset = 0; offset < text.size() && units > 0; end = offset) {
        units -= UnitsOf(NextCodePoint(text, offset));
        if (units < 0) break;
    }
    return text.substr(0, end);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return result;
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // For white space alone `first` is npos, and substr would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 for ever without using up any text.
    if (from.empty()) return std::string(text);
    std::string result;
    // Goes on behind each match and does not search what it put in: "aaa" with "aa" replaced by
    // "b" gives "ba".
    for (size_t found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator)) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    // What follows the last separator, even if empty: "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) result.append(i == 0 ? "" : separator).append(pieces[i]);
    return result;
}

// Does not round or clamp: "1.5" and "3000000000" both give nothing, though ParseInt64 takes the
// latter.
std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (kPlain.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Works byte by byte, so a character of two bytes becomes two escapes. Without the
            // cast, a byte from 0x80 up could be negative and print with a minus sign.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace helvon
