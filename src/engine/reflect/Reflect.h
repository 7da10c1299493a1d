#pragma once

// A class is described once, at the foot of its own .cpp and in its own namespace:
//
//     REFLECT(Marquee, Component) {
//         type.field("moveSpeed", &Marquee::moveSpeed, Content | Lua)
//             .property("text", &Marquee::GetText, &Marquee::SetText, Content | Lua)
//             .method("AddListener", &Marquee::AddListener, Lua);
//     }
//
// That description serves scene loading, cloning, JSON, messages by name, wired listeners and the Lua binding. Every
// class that derives from Object needs one. A class whose block names private members says `REFLECTED(Marquee);`.
// A record may have one base, and neither may have virtual functions.

#include <initializer_list>

#include "engine/reflect/Boxing.h"
#include "engine/reflect/Reflected.h"

namespace helvon {
namespace detail {

template <class Class>
Class& InstanceOf(void* instance) {
    if constexpr (std::is_base_of_v<Object, Class>) {
        return *static_cast<Class*>(static_cast<Object*>(instance));
    } else {
        return *static_cast<Class*>(instance);
    }
}

// How a parameter or result of type T is described to the registry.
template <class T>
const Type* TypeOfPassed() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_void_v<T>) {
        return nullptr;
    } else if constexpr (std::is_same_v<Plain, std::string_view>) {
        return &TypeOf<std::string>();
    } else if constexpr (std::is_same_v<Plain, Type>) {
        return &TypeOf<const Type*>();
    } else if constexpr (std::is_base_of_v<Object, Plain>) {
        return &TypeOf<Plain*>();
    } else {
        return &TypeOf<Plain>();
    }
}

template <class T>
constexpr bool kIsOutput = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>> &&
                           !std::is_base_of_v<Object, std::remove_cvref_t<T>>;

// Lives for the length of a call, and then leaves its value in the argument's place.
template <class T>
struct Output {
    Value& argument;
    T value{};

    ~Output() { argument = Box(value); }
    operator T&() { return value; }
};

template <class T>
decltype(auto) Pass(Value& argument) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (kIsOutput<T>) {
        return Output<Plain>{argument};
    } else if constexpr (std::is_same_v<Plain, std::string_view>) {
        return Unbox<std::string>(argument);
    } else if constexpr (std::is_same_v<Plain, Type>) {
        return argument.AsClass();
    } else if constexpr (std::is_base_of_v<Object, Plain>) {
        return InstanceOf<Plain>(argument.AsInstance(TypeOf<Plain>()));
    } else {
        return Unbox<Plain>(argument);
    }
}

// Self is void for a static function. Function is a member function, or a free one that takes the instance first.
template <class Self, class Function, class Result, class... Args>
struct Caller {
    template <size_t... kIndex>
    static Result Call(Function function, [[maybe_unused]] void* instance, [[maybe_unused]] Value* arguments,
                       std::index_sequence<kIndex...>) {
        if constexpr (std::is_void_v<Self>) {
            return function(Pass<Args>(arguments[kIndex])...);
        } else if constexpr (std::is_member_pointer_v<Function>) {
            return (InstanceOf<Self>(instance).*function)(Pass<Args>(arguments[kIndex])...);
        } else {
            return function(InstanceOf<Self>(instance), Pass<Args>(arguments[kIndex])...);
        }
    }

    static Value Thunk(const MemberPointer& target, void* instance, Value* arguments) {
        if constexpr (std::is_void_v<Result>) {
            Call(target.As<Function>(), instance, arguments, std::index_sequence_for<Args...>());
            return {};
        } else {
            return Box(Call(target.As<Function>(), instance, arguments, std::index_sequence_for<Args...>()));
        }
    }

    static Method Describe(Function function);
};

Method MakeMethod(bool isStatic, const Type* result, std::initializer_list<Parameter> parameters, MemberPointer target,
                  decltype(Method::thunk) thunk);

template <class Self, class Function, class Result, class... Args>
Method Caller<Self, Function, Result, Args...>::Describe(Function function) {
    return MakeMethod(std::is_void_v<Self>, TypeOfPassed<Result>(),
                      {Parameter{TypeOfPassed<Args>(), kIsOutput<Args>}...}, MemberPointer(function), &Thunk);
}

template <class Self, class Result, class... Args>
Method MethodOf(Result (*function)(Args...)) {
    return Caller<void, Result (*)(Args...), Result, Args...>::Describe(function);
}

template <class Self, class Class, class Result, class... Args>
Method MethodOf(Result (Class::*function)(Args...)) {
    return Caller<Self, Result (Class::*)(Args...), Result, Args...>::Describe(function);
}

template <class Self, class Class, class Result, class... Args>
Method MethodOf(Result (Class::*function)(Args...) const) {
    return Caller<Self, Result (Class::*)(Args...) const, Result, Args...>::Describe(function);
}

template <class Self, class First, class Result, class... Args>
Method ExtensionOf(Result (*function)(First, Args...)) {
    return Caller<Self, Result (*)(First, Args...), Result, Args...>::Describe(function);
}

// A lambda is taken as an accessor of the instance, a plain function as a static one.
template <class Self, class Accessor>
Method AccessorOf(Accessor accessor) {
    if constexpr (std::is_class_v<Accessor>) {
        return ExtensionOf<Self>(+accessor);
    } else {
        return MethodOf<Self>(accessor);
    }
}

void AddField(Type& type, const char* name, unsigned access, bool isStatic, const Type& fieldType, MemberPointer target,
              decltype(Field::address) address);
void AddProperty(Type& type, const char* name, unsigned access, Method getter, Method setter);
void AddConstant(Type& type, const char* name, unsigned access, const Type& constantType, Value value);
void AddMethod(Type& type, const char* name, unsigned access, Method method);
void AddConstructor(Type& type, Method constructor);

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : type_(type) {}

    template <class Class, class Member>
    TypeBuilder& field(const char* name, Member Class::* member, unsigned access = 0) {
        detail::AddField(type_, name, access, false, TypeOf<Member>(), MemberPointer(member),
                         &AddressOf<Class, Member>);
        return *this;
    }

    template <class Member>
    TypeBuilder& field(const char* name, Member* variable, unsigned access = 0) {
        detail::AddField(type_, name, access, true, TypeOf<Member>(), MemberPointer(variable),
                         [](const MemberPointer& target, void*) { return target.As<void*>(); });
        return *this;
    }

    // The accessors are member functions, static functions, or lambdas that take the instance first. Content sets
    // properties in the order of their declaration, before the object's first hook.
    template <class Getter, class Setter>
    TypeBuilder& property(const char* name, Getter getter, Setter setter, unsigned access) {
        detail::AddProperty(type_, name, access, detail::AccessorOf<T>(getter), detail::AccessorOf<T>(setter));
        return *this;
    }

    template <class Getter>
    TypeBuilder& property(const char* name, Getter getter, unsigned access) {
        detail::AddProperty(type_, name, access, detail::AccessorOf<T>(getter), {});
        return *this;
    }

    template <class Constant>
    TypeBuilder& constant(const char* name, const Constant& value, unsigned access) {
        using Plain = std::conditional_t<std::is_convertible_v<Constant, std::string_view>, std::string, Constant>;
        detail::AddConstant(type_, name, access, TypeOf<Plain>(), Box(value));
        return *this;
    }

    // A WiredEvent: content sets its wired calls and Lua adds listeners to it, both under the one name. Without Lua
    // in `access`, only content sees it.
    template <auto kMember>
    TypeBuilder& event(const char* name, unsigned access = Lua) {
        using Calls = std::remove_cvref_t<decltype((std::declval<T&>().*kMember).wired)>;
        detail::AddField(type_, name, Content | Transient, false, TypeOf<Calls>(), {},
                         [](const MemberPointer&, void* instance) -> void* {
                             return &(detail::InstanceOf<T>(instance).*kMember).wired;
                         });
        if (!(access & Lua)) return *this;
        return property(name, [](T& self) { return (self.*kMember).Listeners(); }, Lua);
    }

    // A member function, or a static function or lambda. Overloads share a name; Overload picks one.
    template <class Function>
    TypeBuilder& method(const char* name, Function function, unsigned access) {
        if constexpr (std::is_class_v<Function>) {
            return method(name, +function, access);
        } else {
            detail::AddMethod(type_, name, access, detail::MethodOf<T>(function));
            return *this;
        }
    }

    // An instance method from a function or lambda that takes the instance first.
    template <class Function>
    TypeBuilder& extension(const char* name, Function function, unsigned access) {
        detail::AddMethod(type_, name, access, detail::ExtensionOf<T>(+function));
        return *this;
    }

    // For the last parameters of the method before.
    template <class... Values>
    TypeBuilder& defaults(const Values&... values) {
        type_.methods.back().defaults = {Box(values)...};
        return *this;
    }

    // Lua's `New`, for a record or a shared object.
    template <class... Args>
    TypeBuilder& constructor() {
        return constructor([](Args... arguments) {
            if constexpr (std::is_base_of_v<Object, T>) {
                return std::make_shared<T>(std::move(arguments)...);
            } else {
                return T{std::move(arguments)...};
            }
        });
    }

    template <class Function>
    TypeBuilder& constructor(Function make) {
        detail::AddConstructor(type_, detail::MethodOf<T>(+make));
        return *this;
    }

    // Lets a string pass for this record.
    template <class Function>
    TypeBuilder& parser(Function parse) {
        type_.parser = detail::MethodOf<T>(+parse);
        return *this;
    }

    TypeBuilder& value(std::string name, T member)
        requires std::is_enum_v<T>
    {
        type_.enumerators.push_back({std::move(name), static_cast<int64_t>(member)});
        return *this;
    }

    // Names the members of an enumeration that counts up from `first`.
    TypeBuilder& values(std::initializer_list<const char*> names, int first = 0) {
        for (const char* name : names) type_.enumerators.push_back({name, first++});
        return *this;
    }

    // A class with a member for Lua is exported anyway. With a namespace, it is also a member of that global table.
    TypeBuilder& exported(const char* luaNamespace = "") {
        type_.exported = true;
        type_.luaNamespace = luaNamespace;
        return *this;
    }

    TypeBuilder& alias(const char* name) {
        type_.aliases.emplace_back(name);
        return *this;
    }

private:
    template <class Class, class Member>
    static void* AddressOf(const MemberPointer& target, void* instance) {
        return &(detail::InstanceOf<T>(instance).*target.As<Member Class::*>());
    }

    Type& type_;
};

template <class... Args>
struct OverloadPicker {
    template <class Result>
    constexpr auto operator()(Result (*function)(Args...)) const {
        return function;
    }
    template <class Class, class Result>
    constexpr auto operator()(Result (Class::*function)(Args...)) const {
        return function;
    }
    template <class Class, class Result>
    constexpr auto operator()(Result (Class::*function)(Args...) const) const {
        return function;
    }
};

// Overload<int, float>(&Door::Open) is the Open with those parameters.
template <class... Args>
inline constexpr OverloadPicker<Args...> Overload;

namespace detail {

template <class T, class Base = void>
Type& DescribeType() {
    Type& type = TypeStorage<T>();
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        type.base = &TypeStorage<Base>();
    }
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Entity, T>) {
        type.makeEntity = []() -> Entity* { return new T; };
    } else if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T>) {
        type.makeValue = [] { return Value::OfShared(std::make_shared<T>()); };
    } else if constexpr (Copyable<T>) {
        type.makeValue = [] { return Box(T{}); };
    }
    return type;
}

}  // namespace detail
}  // namespace helvon

#define HELVON_JOIN_(a, b) a##b
#define HELVON_JOIN(a, b) HELVON_JOIN_(a, b)

// REFLECT(Class) or REFLECT(Class, Base), followed by a block in which `type` is the class's TypeBuilder.
#define REFLECT(Class, ...)                                                                                       \
    void DescribeMembers(::helvon::TypeBuilder<Class>& type);                                                     \
    static const ::helvon::Registry::Entry HELVON_JOIN(kEntry, __LINE__)(typeid(Class), []() -> ::helvon::Type& { \
        ::helvon::Type& described = ::helvon::detail::DescribeType<Class __VA_OPT__(, ) __VA_ARGS__>();           \
        ::helvon::TypeBuilder<Class> builder(described);                                                          \
        DescribeMembers(builder);                                                                                 \
        return described;                                                                                         \
    });                                                                                                           \
    void DescribeMembers([[maybe_unused]] ::helvon::TypeBuilder<Class>& type)
