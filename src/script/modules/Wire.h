#pragma once

// What the modules for wire formats share. Bad bytes and values of the wrong type throw.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/LittleEndian.h"
#include "script/binding/LuaApi.h"

namespace helvon::lua {

inline constexpr int kDeepestMessage = 64;

class WireReader {
public:
    explicit WireReader(std::string_view bytes) : rest_(bytes) {}

    size_t Left() const { return rest_.size(); }
    std::string_view Take(uint64_t count);
    uint64_t Fixed(size_t width) { return FromLittleEndian(Take(width)); }

private:
    std::string_view rest_;
};

// Refuses a message that lies deeper than kDeepestMessage, the outermost being 1, and makes room on the stack.
void EnterMessage(lua_State* L, int depth);

[[noreturn]] void ThrowExpected(lua_State* L, int index, std::string_view expected);
void ExpectTable(lua_State* L, int index);
bool ExpectBoolean(lua_State* L, int index);
double ExpectNumber(lua_State* L, int index);
std::string_view ExpectString(lua_State* L, int index);
// These two take a whole number, a boxed one, or its decimal text.
int64_t ExpectSigned(lua_State* L, int index);
uint64_t ExpectUnsigned(lua_State* L, int index);

template <class T>
T ExpectInteger(lua_State* L, int index) {
    const auto number = [&] {
        if constexpr (std::is_signed_v<T>)
            return ExpectSigned(L, index);
        else
            return ExpectUnsigned(L, index);
    }();
    if (!std::in_range<T>(number)) throw Error("{} is out of range", number);
    return static_cast<T>(number);
}

// Does table[key] = value with the two on top of the stack. A boxed key is stored as its decimal text, because no two
// boxes are the same key.
void SetMapEntry(lua_State* L, int table);

// Runs `step`, and puts the field's name before what it throws.
template <class Step>
void InField(std::string_view name, Step step) {
    try {
        step();
    } catch (const Error& error) {
        throw Error("{}: {}", name, error.what());
    }
}

// A userdata of the kind `name` that keeps a native object alive.
void PushOwner(lua_State* L, const char* name, std::shared_ptr<void> object);
const std::shared_ptr<void>& CheckOwner(lua_State* L, int index, const char* name);

}  // namespace helvon::lua
