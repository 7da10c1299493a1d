/*
 * Converts between C++ types and Values by choosing a Boxing specialisation at compile time.
 * Describe gives the Type, Box makes a Value, and Assign writes a Value into an existing variable;
 * Unbox is Assign into a fresh one. MakeType stores these conversions in the Type as plain
 * functions, so code that holds only a Type and a void pointer can use them too. TypeOf gives one
 * lasting Type for each C++ type, and the Types of lists, maps and other wrappers point to those
 * of their parts. A class without a specialisation of its own counts as a record.
 */
#pragma once

// Between C++ types and Values. Box(x), Unbox<T>(value) and TypeOf<T>() serve numbers, strings, enumerations,
// records, Ref, shared_ptr, optional, vector, array, OrderedMap, std::function, const Type* and Value itself.
// To add a type, specialise Boxing with Describe, Box and Assign.

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Error.h"
#include "engine/reflect/Callable.h"
#include "engine/reflect/Type.h"

namespace helvon {

template <class Key, class Mapped>
class OrderedMap;

template <class T>
struct Boxing;

namespace detail {

// The work that does not depend on the type.
Type NamedType(Type::Kind kind, std::string name);
Type WrapperType(Type::Kind kind, const Type& element, const Type* key = nullptr);
// Both bounds are themselves allowed.
int64_t IntegerWithin(const Value& value, int64_t smallest, int64_t largest);
int64_t EnumValue(const Type& type, const Value& value);
void AssignRecord(const Type& type, void* record, const Value& value);
std::shared_ptr<Object> SharedObject(const Type& type, const Value& value);
std::shared_ptr<Callable> CallableOf(const Value& value);
Value CallableValue(std::function<Value(std::span<const Value>)> function);
Value IntegerKey(const Value& key);

// Objects are left out even where they could be copied: their Boxing has no Assign, so read, write
// and copy stay unset for them.
template <class T>
concept Copyable = !std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>;

// The three functions forget T and cast from void pointers, so a caller must pass them the address
// of a real T.
template <class T>
Type MakeType() {
    Type type = Boxing<T>::Describe();
    if constexpr (Copyable<T>) {
        type.read = [](const void* variable) { return Boxing<T>::Box(*static_cast<const T*>(variable)); };
        type.write = [](void* variable, const Value& value) { Boxing<T>::Assign(*static_cast<T*>(variable), value); };
        type.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    return type;
}

// The static is built on first use and keeps its address, so other Types may point to it. Unlike
// TypeOf, this gives a Type that can be changed, and does not call Registry::Complete.
template <class T>
Type& TypeStorage() {
    static Type type = MakeType<T>();
    return type;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    Registry::Complete();
    return detail::TypeStorage<T>();
}

template <class T>
Value Box(const T& value) {
    // Literals and string views have no Boxing of their own. Copying them into a string also frees
    // the Value from the lifetime of the caller's text.
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(value);
    } else {
        return Boxing<T>::Box(value);
    }
}

template <class T>
T Unbox(const Value& value) {
    // T needs a default constructor. The braces make a number 0 and a pointer null before Assign
    // runs.
    T result{};
    Boxing<T>::Assign(result, value);
    return result;
}

template <class... Args>
std::array<Value, sizeof...(Args)> BoxAll(const Args&... arguments) {
    return {Box(arguments)...};
}

// A record. It takes a record of its class, a map of its fields by name, a list of them in order, or a string if it
// has a parser.
template <class T>
struct Boxing {
    // Whatever matches no specialisation ends up here, so an int*, for one, stops the build with
    // this message.
    static_assert(std::is_class_v<T>, "this type cannot cross the registry");

    // Only the name is given and no field is visited. A record that holds a list of its own kind
    // therefore does not come back to its own Type while that is still being built.
    static Type Describe() { return detail::NamedType(Type::Kind::Record, ClassName(typeid(T))); }
    // The Value gets a copy, so later changes to the original do not show in it.
    static Value Box(const T& record) { return Value::OfRecord(TypeOf<T>(), std::make_shared<T>(record)); }
    static void Assign(T& record, const Value& value) { detail::AssignRecord(TypeOf<T>(), &record, value); }
};

// An object crosses as itself, not as a copy, and const is lost on the way. There is no Assign,
// since a Value can replace a pointer to an object but not the object.
template <std::derived_from<Object> T>
struct Boxing<T> {
    static Type Describe() { return detail::NamedType(Type::Kind::Object, ClassName(typeid(T))); }
    static Value Box(const T& object) { return Value::OfObject(const_cast<T*>(&object)); }
};

template <std::derived_from<Object> T>
struct Boxing<T*> {
    using Class = std::remove_const_t<T>;

    // Entities are described as handles and all other objects as shared. Class has no const, so a
    // const T* and a T* lead to the same element Type.
    static Type Describe() {
        return detail::WrapperType(std::is_base_of_v<Entity, T> ? Type::Kind::Handle : Type::Kind::Shared,
                                   TypeOf<Class>());
    }
    static Value Box(T* object) { return Value::OfObject(const_cast<Class*>(object)); }
    // The cast itself checks nothing; it relies on AsObject for a pointer that fits the class.
    static void Assign(T*& object, const Value& value) { object = static_cast<T*>(value.AsObject(TypeOf<Class>())); }
};

template <class T>
struct Boxing<Ref<T>> {
    static Type Describe() { return detail::WrapperType(Type::Kind::Handle, TypeOf<T>()); }
    // The Value carries the entity's id and not its address.
    static Value Box(const Ref<T>& handle) { return Value::OfEntity(handle.Id()); }
    static void Assign(Ref<T>& handle, const Value& value) { handle = static_cast<T*>(value.AsObject(TypeOf<T>())); }
};

// Besides an object, it takes a map of fields, from which it makes a new one.
template <class T>
struct Boxing<std::shared_ptr<T>> {
    static Type Describe() { return detail::WrapperType(Type::Kind::Shared, TypeOf<T>()); }
    static Value Box(const std::shared_ptr<T>& object) { return Value::OfShared(object); }
    static void Assign(std::shared_ptr<T>& object, const Value& value) {
        object = std::static_pointer_cast<T>(detail::SharedObject(TypeOf<T>(), value));
    }
};

template <>
struct Boxing<bool> {
    static Type Describe() { return detail::NamedType(Type::Kind::Bool, "boolean"); }
    static Value Box(bool flag) { return flag; }
    // Nil counts as false and never gets to AsBool.
    static void Assign(bool& flag, const Value& value) { flag = !value.IsNil() && value.AsBool(); }
};

// An unsigned 64-bit number travels as the signed one with the same bits; its type's name tells the two apart.
template <std::integral T>
struct Boxing<T> {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, int64_t, T>>;

    static Type Describe() {
        if constexpr (sizeof(T) < 8) return detail::NamedType(Type::Kind::Integer, "integer");
        return detail::NamedType(Type::Kind::Integer, std::is_unsigned_v<T> ? "uint64" : "int64");
    }
    // The largest uint64_t, 18446744073709551615, goes out as -1, and the cast in Assign turns it
    // back.
    static Value Box(T number) { return static_cast<int64_t>(number); }
    static void Assign(T& number, const Value& value) {
        // A uint8_t takes 0 to 255, so 256 throws where a bare cast would give 0. For 64 bits the
        // limits are those of int64_t, signed or not, so every bit pattern comes through.
        number = static_cast<T>(detail::IntegerWithin(value, Limits::min(), Limits::max()));
    }
};

template <std::floating_point T>
struct Boxing<T> {
    static Type Describe() { return detail::NamedType(Type::Kind::Float, "number"); }
    static Value Box(T number) { return number; }
    // Unlike the integers, this has no range check, and a float silently loses the digits that it
    // cannot hold.
    static void Assign(T& number, const Value& value) { number = static_cast<T>(value.AsNumber()); }
};

// It takes a number or the name of an enumerator.
template <class T>
    requires std::is_enum_v<T>
struct Boxing<T> {
    static Type Describe() { return detail::NamedType(Type::Kind::Enum, ClassName(typeid(T))); }
    static Value Box(T member) { return static_cast<int64_t>(member); }
    static void Assign(T& member, const Value& value) {
        member = static_cast<T>(detail::EnumValue(TypeOf<T>(), value));
    }
};

template <>
struct Boxing<std::string> {
    static Type Describe() { return detail::NamedType(Type::Kind::String, "string"); }
    static Value Box(const std::string& text) { return text; }
    static void Assign(std::string& text, const Value& value) { text = value.IsNil() ? "" : value.AsString(); }
};

template <>
struct Boxing<Value> {
    static Type Describe() { return detail::NamedType(Type::Kind::Any, "any"); }
    static Value Box(const Value& value) { return value; }
    static void Assign(Value& variable, const Value& value) { variable = value; }
};

// It takes a class or its name.
template <>
struct Boxing<const Type*> {
    static Type Describe() { return detail::NamedType(Type::Kind::Class, "class"); }
    static Value Box(const Type* type) { return type; }
    // The variable only points to the Type and does not own it. Nil makes it null.
    static void Assign(const Type*& type, const Value& value) { type = value.IsNil() ? nullptr : &value.AsClass(); }
};

template <class T>
struct Boxing<std::optional<T>> {
    static Type Describe() { return detail::WrapperType(Type::Kind::Optional, TypeOf<T>()); }
    // The qualified name matters: a plain Box would mean this struct's own, which would wrap the
    // element in an optional again and call itself without end.
    static Value Box(const std::optional<T>& optional) { return optional ? helvon::Box(*optional) : Value(); }
    static void Assign(std::optional<T>& optional, const Value& value) {
        // Nil always means empty, so an optional<Value> that holds a nil Value comes back as an
        // empty optional.
        optional = value.IsNil() ? std::optional<T>() : Unbox<T>(value);
    }
};

namespace detail {

// Vectors and arrays are described and boxed alike. Each adds its own Assign, because a vector
// takes any length and an array just one.
template <class T, class List>
struct ListBoxing {
    static Type Describe() { return WrapperType(Type::Kind::List, TypeOf<T>()); }
    static Value Box(const List& list) {
        Value::List values;
        values.reserve(list.size());
        for (const T& element : list) values.push_back(Boxing<T>::Box(element));
        return values;
    }
};

}  // namespace detail

template <class T>
struct Boxing<std::vector<T>> : detail::ListBoxing<T, std::vector<T>> {
    static void Assign(std::vector<T>& list, const Value& value) {
        // The new elements are built aside, so if one of them throws, the list keeps its old
        // content. Nil gives an empty list.
        std::vector<T> elements;
        if (!value.IsNil()) {
            for (const Value& element : value.AsList()) elements.push_back(Unbox<T>(element));
        }
        list = std::move(elements);
    }
};

template <class T, size_t kSize>
struct Boxing<std::array<T, kSize>> : detail::ListBoxing<T, std::array<T, kSize>> {
    static void Assign(std::array<T, kSize>& list, const Value& value) {
        const Value::List& elements = value.AsList();
        // The length has to match exactly, and it is checked before anything is written. The
        // elements are then assigned in place, so an error in the third leaves the first two
        // changed.
        if (elements.size() != kSize) throw Error("expected a list of {}, found one of {}", kSize, elements.size());
        for (size_t i = 0; i < kSize; ++i) Boxing<T>::Assign(list[i], elements[i]);
    }
};

template <class Key, class T>
struct Boxing<OrderedMap<Key, T>> {
    static Type Describe() { return detail::WrapperType(Type::Kind::Map, TypeOf<T>(), &TypeOf<Key>()); }
    static Value Box(const OrderedMap<Key, T>& map) {
        Value::Map entries;
        for (const auto& [key, element] : map) entries.push_back({helvon::Box(key), helvon::Box(element)});
        return entries;
    }
    static void Assign(OrderedMap<Key, T>& map, const Value& value) {
        // Built aside as for a vector, so an error leaves the map as it was.
        OrderedMap<Key, T> entries;
        if (!value.IsNil()) {
            for (const auto& [key, element] : value.AsMap()) {
                // Keys that are numbers or enumerations may arrive as text, and IntegerKey turns
                // "12" into 12 for them. A class such as std::string gets its key untouched;
                // otherwise the text "12" would reach it as a number.
                entries.Set(Unbox<Key>(std::is_class_v<Key> ? key : detail::IntegerKey(key)), Unbox<T>(element));
            }
        }
        map = std::move(entries);
    }
};

template <class Result, class... Args>
struct Boxing<std::function<Result(Args...)>> {
    using Function = std::function<Result(Args...)>;

    static Type Describe() { return detail::NamedType(Type::Kind::Function, "function"); }
    static Value Box(const Function& function) {
        // Calling an empty std::function throws, so it crosses as nil instead of as a callable.
        if (!function) return {};
        // The lambda keeps a copy, because the reference may be gone by the time of the call.
        return detail::CallableValue([function](std::span<const Value> values) {
            return Call(function, values, std::index_sequence_for<Args...>());
        });
    }
    static void Assign(Function& function, const Value& value) {
        // Cleared before the value is looked at, so nil, or a value that makes CallableOf throw,
        // leaves the variable empty and not with its old function.
        function = nullptr;
        const std::shared_ptr<Callable> callable = detail::CallableOf(value);
        if (!callable) return;
        function = [callable](Args... arguments) -> Result {
            // The call may replace the very function that holds the callable.
            const Value result = std::shared_ptr(callable)->Call(BoxAll(arguments...));
            // A void function drops whatever the callable returned.
            if constexpr (!std::is_void_v<Result>) return Unbox<Result>(result);
        };
    }

private:
    // For two parameters kIndex is 0 and 1, so values 0 and 1 are unboxed in turn. Each becomes a
    // temporary without const or reference, which is why a function with a non-const reference
    // parameter does not compile here.
    template <size_t... kIndex>
    static Value Call(const Function& function, [[maybe_unused]] std::span<const Value> values,
                      std::index_sequence<kIndex...>) {
        // A void result cannot be handed to Box, so the call stands alone and an empty Value is
        // returned.
        if constexpr (std::is_void_v<Result>) {
            function(Unbox<std::remove_cvref_t<Args>>(At(values, kIndex))...);
            return {};
        } else {
            return helvon::Box(function(Unbox<std::remove_cvref_t<Args>>(At(values, kIndex))...));
        }
    }
};

}  // namespace helvon
