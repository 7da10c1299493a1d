#pragma once

#include "engine/reflect/Boxing.h"

namespace helvon {

// A handle to a Lua function; copies are cheap. It is unset when it was given nil, has been disposed or has outlived
// its state. Calling an unset one does nothing and gives nothing. A Lua error arrives as an Error with the traceback.
// A call may replace or destroy the handle through which it was made. Main thread only.
class LuaFunction {
public:
    LuaFunction() = default;
    LuaFunction(std::nullptr_t) {}
    explicit LuaFunction(std::shared_ptr<Callable> callable) : callable_(std::move(callable)) {}

    explicit operator bool() const;
    // Handles to one function are equal.
    bool operator==(const LuaFunction&) const = default;

    // Gives the first result.
    template <class... Args>
    Value Call(const Args&... arguments) const {
        const Value::List results = CallWith(BoxAll(arguments...));
        return results.empty() ? Value() : results.front();
    }
    Value::List CallWith(std::span<const Value> arguments) const;

    // Lets go of the function; copies of the handle keep it.
    void Dispose() { callable_.reset(); }

private:
    friend struct Boxing<LuaFunction>;

    std::shared_ptr<Callable> callable_;
};

template <>
struct Boxing<LuaFunction> {
    static Type Describe() { return detail::NamedType(Type::Kind::Function, "function"); }
    static Value Box(const LuaFunction& function) { return Value::OfShared(function.callable_); }
    static void Assign(LuaFunction& function, const Value& value) { function.callable_ = detail::CallableOf(value); }
};

}  // namespace helvon
