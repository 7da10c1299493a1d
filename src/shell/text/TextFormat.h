#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

namespace helvon {

// Puts argument n in the place of {n}; "{{" and "}}" are single braces. A placeholder without an argument stays.
std::string FillPlaceholders(std::string_view pattern, const Value::List& arguments);

// Reads \n, \t, \r, \f, \v, \a, \e, \xXX, \uXXXX, and a backslash before punctuation. Before any other letter or
// digit, the backslash stays.
std::string Unescape(std::string_view text);

}  // namespace helvon
