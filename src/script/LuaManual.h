#pragma once

#include <string>

namespace helvon {

// The reference for script writers, as Markdown: every class and enumeration that Lua sees, with its members.
std::string LuaManual();

}  // namespace helvon
