#pragma once

#include <functional>
#include <span>

#include "engine/reflect/Value.h"

namespace helvon {

// A function as a value. The script layer derives its own from this, which is how a Lua function passes for a
// std::function without the engine knowing of Lua.
class Callable : public Object {
public:
    virtual Value Call(std::span<const Value> arguments) = 0;
};

class NativeCallable : public Callable {
public:
    explicit NativeCallable(std::function<Value(std::span<const Value>)> function) : function_(std::move(function)) {}

    Value Call(std::span<const Value> arguments) override { return function_(arguments); }

private:
    std::function<Value(std::span<const Value>)> function_;
};

}  // namespace helvon
