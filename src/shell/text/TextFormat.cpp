#include "shell/text/TextFormat.h"

#include <charconv>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "shell/util/ValueText.h"

namespace helvon {
namespace {

constexpr std::u16string_view kEscapeLetters = u"ntrfvae";
constexpr std::u16string_view kEscapedCharacters = u"\n\t\r\f\v\a\x1b";
constexpr int kHexadecimal = 16;

// The argument that the placeholder at the start of `text` names, if there is such a thing.
const Value* ArgumentFor(std::string_view text, const Value::List& arguments) {
    const size_t end = text.find('}');
    if (end == std::string_view::npos) return nullptr;
    const int index = ParseInt(text.substr(1, end - 1)).value_or(-1);
    return index >= 0 && index < Count(arguments) ? &At(arguments, index) : nullptr;
}

std::optional<char16_t> ParseCodeUnit(std::u16string_view text, size_t digits) {
    const std::string number = ToUtf8(text.substr(0, digits));
    uint16_t unit = 0;
    const char* end = std::from_chars(number.data(), number.data() + number.size(), unit, kHexadecimal).ptr;
    return end == number.data() + digits ? std::optional<char16_t>(unit) : std::nullopt;
}

bool IsLetterOrDigit(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9');
}

// Takes what belongs to the escape from `rest`, the text after a backslash.
char16_t TakeEscape(std::u16string_view& rest) {
    if (rest.empty()) return u'\\';
    const char16_t letter = rest.front();
    if (letter == u'x' || letter == u'u') {
        const size_t digits = letter == u'x' ? 2 : 4;
        const std::optional<char16_t> unit = ParseCodeUnit(rest.substr(1), digits);
        if (unit) rest.remove_prefix(1 + digits);
        return unit.value_or(u'\\');
    }
    const size_t known = kEscapeLetters.find(letter);
    if (known == std::u16string_view::npos && IsLetterOrDigit(letter)) return u'\\';
    rest.remove_prefix(1);
    return known == std::u16string_view::npos ? letter : kEscapedCharacters[known];
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, const Value::List& arguments) {
    std::string text;
    while (!pattern.empty()) {
        size_t taken = 1;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            taken = 2;
        } else if (const Value* argument = pattern.starts_with('{') ? ArgumentFor(pattern, arguments) : nullptr) {
            text += ToText(*argument);
            taken = pattern.find('}') + 1;
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(taken);
    }
    return text;
}

// In UTF-16, so that two escapes can make one character.
std::string Unescape(std::string_view text) {
    if (!Contains(text, "\\")) return std::string(text);
    const std::u16string units = ToUtf16(text);
    std::u16string plain;
    for (std::u16string_view rest = units; !rest.empty();) {
        const char16_t unit = rest.front();
        rest.remove_prefix(1);
        plain += unit == u'\\' ? TakeEscape(rest) : unit;
    }
    return ToUtf8(plain);
}

}  // namespace helvon
