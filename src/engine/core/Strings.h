#pragma once

// Text is UTF-8. Where characters are counted, they are UTF-16 code units. Nothing here depends on the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helvon {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at `offset` and moves past it. A damaged byte reads as the replacement character.
char32_t NextCodePoint(std::string_view text, size_t& offset);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
int Utf16Length(std::string_view text);
// The longest start of `text` that has at most `units` code units and splits no character.
std::string_view Utf16Prefix(std::string_view text, int units);

// Changes ASCII letters only.
std::string ToLower(std::string_view text);

bool Contains(std::string_view text, std::string_view piece);
std::string_view Trim(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The whole text must be the number, apart from white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace helvon
