/*
 * Splits text into characters, each with the style of the tags open around it. ParseMarkup walks
 * the bytes and offers whatever looks like a tag to OpenTags, which either changes its state or
 * refuses, and then the bracket is read as an ordinary character.
 */
#include "engine/render/text/Markup.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace helvon {
namespace {

// Counts both brackets, so 30 bytes may stand between them. It also bounds the search for a
// closing bracket in text full of '<'.
constexpr size_t kLongestTag = 32;

constexpr std::pair<std::string_view, const char*> kNamedColors[] = {
    {"black", "#000000"},  {"blue", "#0000ff"}, {"brown", "#a52a2a"},  {"cyan", "#00ffff"},    {"green", "#008000"},
    {"grey", "#808080"},   {"gray", "#808080"}, {"lime", "#00ff00"},   {"magenta", "#ff00ff"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},  {"silver", "#c0c0c0"}, {"white", "#ffffff"},   {"yellow", "#ffff00"},
};

// Expects lower case, which ParseMarkup sees to. The lengths stand for three, four, six or eight
// digits after the '#'.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, code] : kNamedColors) {
        if (name == text) return Color::Parse(code);
    }
    const bool hasLength = text.size() == 4 || text.size() == 5 || text.size() == 7 || text.size() == 9;
    if (!hasLength || text[0] != '#' || text.find_first_not_of("0123456789abcdef", 1) != std::string_view::npos)
        return std::nullopt;
    return Color::Parse(std::string(text));
}

// Strips only a matching pair: '20' in quotes gives 20, while a lone quote stays and makes the
// value fail to parse.
std::string_view Unquoted(std::string_view text) {
    const bool isQuoted =
        text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

template <class T>
bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

template <class T>
std::optional<T> Top(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

// Each kind of tag has its own stack, so tags may overlap: in <b>x<i>y</b>z</i>, the z is italic
// but no longer bold. For color and size the innermost open tag wins.
class OpenTags {
public:
    // Takes what stands between the brackets, and says whether it is a tag.
    bool Take(std::string_view tag) {
        if (tag == "b") return Push<bool>(bold_, true);
        if (tag == "i") return Push<bool>(italic_, true);
        if (tag.starts_with("size=")) return Push(sizes_, ParseInt(ValueOf(tag)));
        if (tag.starts_with("color=")) return Push(colors_, ParseColor(ValueOf(tag)));
        return (tag == "/b" && Pop(bold_)) || (tag == "/i" && Pop(italic_)) || (tag == "/size" && Pop(sizes_)) ||
               (tag == "/color" && Pop(colors_));
    }

    CharacterStyle Style() const { return {Top(colors_), Top(sizes_), !bold_.empty(), !italic_.empty()}; }

private:
    static std::string_view ValueOf(std::string_view tag) { return Unquoted(tag.substr(tag.find('=') + 1)); }

    std::vector<Color> colors_;
    std::vector<int> sizes_;
    std::vector<bool> bold_;
    std::vector<bool> italic_;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool obeysTags) {
    std::vector<StyledCharacter> characters;
    OpenTags tags;
    for (size_t offset = 0; offset < text.size();) {
        if (obeysTags && text[offset] == '<') {
            const size_t close = text.substr(offset, kLongestTag).find('>');
            // The lowered copy lives only until the end of this condition; OpenTags keeps parsed
            // values, not views of it.
            if (close != std::string_view::npos && tags.Take(ToLower(text.substr(offset + 1, close - 1)))) {
                // For <b>, close is 2 and the offset moves on by 3.
                offset += close + 1;
                continue;
            }
        }
        // NextCodePoint moves the offset on, so the start is saved first. After a refused '<' only
        // that one character is taken, so <<b> gives a literal '<' and then a tag.
        const size_t start = offset;
        characters.push_back({NextCodePoint(text, offset), start, tags.Style()});
    }
    return characters;
}

}  // namespace helvon
