#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace helvon {

// What the tags around a character ask for.
struct CharacterStyle {
    std::optional<Color> color;
    std::optional<int> size;
    bool bold = false;
    bool italic = false;
};

struct StyledCharacter {
    char32_t code;
    size_t offset;  // In the bytes of the text.
    CharacterStyle style;
};

// A tag that is unknown, ill-formed or closes nothing stays in the text. One that is not closed lasts to the end.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool obeysTags);

}  // namespace helvon
