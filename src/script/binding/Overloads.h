#pragma once

#include "engine/reflect/Type.h"
#include "script/binding/LuaApi.h"

namespace helvon::lua {

// A method as Lua calls it: the instance first, if it has one, and the output parameters among the results.
struct Signature {
    struct Input {
        size_t position;  // Among the method's parameters.
        const Type* type;
        const Value* fallback;  // Its default, if it has one.
    };

    Signature(const Type& declaringClass, const Method& declared);

    int FirstIndex() const { return method->isStatic ? 1 : 2; }
    // "string, [integer]", where the second may be left out.
    std::string InputsText() const;

    const Type* owner;
    const Method* method;
    std::vector<Input> inputs;
    std::vector<size_t> outputs;
    int required = 0;
};

// The methods that a class and its bases have for Lua under one name.
class Overloads {
public:
    Overloads(const Type& type, std::string_view name);

    const Type& Class() const { return type_; }
    const std::string& Name() const { return name_; }
    bool IsEmpty() const { return signatures_.empty(); }

    // The one that fits the arguments on the stack best; among equals, the first that the nearest class declares.
    const Signature& Choose(lua_State* L) const {
        return lua_gettop(L) == onlyCount_ ? signatures_.front() : Search(L);
    }

private:
    const Signature& Search(lua_State* L) const;
    [[noreturn]] void ThrowNoMatch(lua_State* L) const;

    const Type& type_;
    std::string name_;
    std::vector<Signature> signatures_;
    int onlyCount_ = -1;  // The stack of a full call, if there is just one signature.
};

}  // namespace helvon::lua
