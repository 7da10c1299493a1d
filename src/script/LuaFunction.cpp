/*
 * Gives one handle two kinds of callable: a LuaReference counts as set only while its state lives
 * and returns all its results, while any other callable returns exactly one.
 */
#include "script/LuaFunction.h"

#include "script/binding/LuaReference.h"

namespace helvon {

LuaFunction::operator bool() const {
    const std::shared_ptr<Callable> callable = Held();
    const auto* reference = dynamic_cast<const LuaReference*>(callable.get());
    return reference ? reference->Vm() != nullptr : callable != nullptr;
}

Value::List LuaFunction::CallWith(std::span<const Value> arguments) const {
    // This copy keeps the callable alive if the call disposes of the handle.
    const std::shared_ptr<Callable> callable = Held();
    if (!callable) return {};
    const auto* reference = dynamic_cast<const LuaReference*>(callable.get());
    return reference ? reference->CallForAll(arguments) : Value::List{callable->Call(arguments)};
}

}  // namespace helvon
