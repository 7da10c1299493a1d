#pragma once

#include "engine/reflect/Boxing.h"

namespace helvon {

// A handle to a Lua function; copies are cheap and are the same handle. It is unset when it was given nil, has been
// disposed or has outlived its state. Calling an unset one does nothing and gives nothing. A Lua error arrives as an
// Error with the traceback. A call may replace or destroy the handle through which it was made. Main thread only.
class LuaFunction {
public:
    LuaFunction() = default;
    LuaFunction(std::nullptr_t) {}
    explicit LuaFunction(std::shared_ptr<Callable> callable)
        : held_(std::make_shared<std::shared_ptr<Callable>>(std::move(callable))) {}

    explicit operator bool() const;
    // Handles to one function are equal.
    bool operator==(const LuaFunction& other) const { return Held() == other.Held(); }

    // Gives the first result.
    template <class... Args>
    Value Call(const Args&... arguments) const {
        const Value::List results = CallWith(BoxAll(arguments...));
        return results.empty() ? Value() : results.front();
    }
    Value::List CallWith(std::span<const Value> arguments) const;

    // Lets go of the function, for every copy of this handle: whoever it was handed to calls nothing from now on.
    // Each time Lua passes a function, it is a new handle.
    void Dispose() {
        if (held_) held_->reset();
    }

private:
    friend struct Boxing<LuaFunction>;

    std::shared_ptr<Callable> Held() const { return held_ ? *held_ : nullptr; }

    std::shared_ptr<std::shared_ptr<Callable>> held_;
};

template <>
struct Boxing<LuaFunction> {
    static Type Describe() { return detail::NamedType(Type::Kind::Function, "function"); }
    static Value Box(const LuaFunction& function) { return Value::OfShared(function.Held()); }
    static void Assign(LuaFunction& function, const Value& value) {
        std::shared_ptr<Callable> callable = detail::CallableOf(value);
        function = callable ? LuaFunction(std::move(callable)) : LuaFunction();
    }
};

}  // namespace helvon
