#pragma once

// Errors are exceptions. What a hook, task or listener throws is caught at the engine's edge (see Guard.h), logged,
// and ends only that callback. Never write `catch (...)`: it would swallow Lua's own unwinding.

#include <fmt/core.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace helvon {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

[[noreturn]] void ThrowOutOfRange(int64_t index, size_t size);

// The size of a list as the int that game code counts in.
template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

// list[index], for an index that comes from content, a save file or Lua.
template <class List>
decltype(auto) At(List& list, int64_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) ThrowOutOfRange(index, list.size());
    return list[static_cast<size_t>(index)];
}

}  // namespace helvon
