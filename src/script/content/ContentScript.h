#pragma once

#include <string>

#include "engine/reflect/Value.h"

namespace helvon {

// Runs a Lua file in a bare state of its own, with one argument, and gives what it returns. Only plain data passes
// either way. A table with the keys 1 to n becomes a list, and any other a map in the order of its keys, so that the
// result is the same on every run. A Lua error is thrown as an Error.
Value RunContentScript(const std::string& path, const Value& argument);

}  // namespace helvon
