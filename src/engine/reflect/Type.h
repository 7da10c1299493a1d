#pragma once

// The type registry: what REFLECT blocks (see Reflect.h) say about classes, as plain data. It is filled at its first
// use, which must come from the main thread, and never changes after that.

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Value.h"

namespace helvon {

// Who may reach a member. The JSON serializer takes every field, unless it is static or Transient.
enum Access : unsigned {
    Content = 1,  // Content sets the field and a copy keeps it; messages and wired listeners call the method.
    Lua = 2,
    Transient = 4,
};

// A pointer to a field or function, of whatever type, kept as its own bytes: the sizes taken are the pointer's.
class MemberPointer {
public:
    MemberPointer() = default;
    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes_);                           // NOLINT(bugprone-sizeof-expression)
        std::memcpy(bytes_, static_cast<const void*>(&pointer), sizeof pointer);  // NOLINT(bugprone-sizeof-expression)
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(static_cast<void*>(&pointer), bytes_, sizeof pointer);
        return pointer;
    }

private:
    unsigned char bytes_[2 * sizeof(void*)] = {};
};

struct Parameter {
    const Type* type = nullptr;
    bool isOutput = false;  // A non-const reference to anything but an Object.
};

// Wherever an `instance` is asked for, it is an Object* or the address of a record; Value::AsInstance gives either.
struct Method {
    std::string name;
    unsigned access = 0;
    bool isStatic = false;
    const Type* result = nullptr;  // Null for void.
    std::vector<Parameter> parameters;
    std::vector<Value> defaults;  // For the last parameters.

    MemberPointer target;
    Value (*thunk)(const MemberPointer& target, void* instance, Value* arguments) = nullptr;

    // Takes exactly one value for each parameter, and leaves the outputs in theirs.
    Value Invoke(void* instance, Value* arguments) const { return thunk(target, instance, arguments); }
    bool Takes(size_t count) const {
        return count <= parameters.size() && count + defaults.size() >= parameters.size();
    }
    // Checks the count and adds the defaults.
    Value Call(void* instance, std::span<const Value> arguments) const;
};

// A data member, a property or a constant.
struct Field {
    std::string name;
    unsigned access = 0;
    bool isStatic = false;
    const Type* type = nullptr;

    MemberPointer target;
    void* (*address)(const MemberPointer& target, void* instance) = nullptr;  // Of a data member.
    Method getter;                                                            // Of a property.
    Method setter;
    Value constant;

    bool IsWritable() const { return address || setter.thunk; }
    Value Get(void* instance) const;
    // A map that is given for a record changes only the fields that it names.
    void Set(void* instance, const Value& value) const;
};

struct Enumerator {
    std::string name;
    int64_t value = 0;
};

struct Type {
    enum class Kind {
        Bool,
        Integer,
        Float,
        String,
        Enum,
        Record,
        Object,    // The class itself; values of it travel as one of the next two.
        Handle,    // Ref<element>, or a pointer or reference to an Entity.
        Shared,    // shared_ptr<element>, or a pointer or reference to another Object.
        Optional,  // Of element.
        List,      // Of element.
        Map,       // From key to element.
        Function,
        Class,  // const Type*
        Any,    // Value
    };

    Kind kind = Kind::Any;
    std::string name;  // Of a class, its C++ name below `helvon` with dots: "Button", "nibbet.MainPanel".
    const Type* element = nullptr;
    const Type* key = nullptr;

    // On a variable of this type. Null for a class that cannot be copied, and for an Object.
    Value (*read)(const void* variable) = nullptr;
    void (*write)(void* variable, const Value& value) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;

    // Null for a class without a default constructor; otherwise the one that fits the class is set.
    Value (*makeValue)() = nullptr;
    Entity* (*makeEntity)() = nullptr;

    const Type* base = nullptr;
    std::vector<Field> fields;  // Those of the base are not among them; nor are its methods.
    std::vector<Method> methods;
    std::vector<Method> constructors;
    std::vector<Enumerator> enumerators;
    Method parser;                     // Makes a record from a string.
    std::vector<const Field*> layout;  // The instance fields of the bases and then of this class.
    std::vector<std::string> aliases;
    bool exported = false;  // Lua sees the class.
    std::string luaNamespace;

    bool IsA(const Type& other) const {
        for (const Type* type = this; type; type = type->base) {
            if (type == &other) return true;
        }
        return false;
    }

    // These search the bases too. The member must have all of `access`.
    const Field* FindField(std::string_view fieldName, unsigned access = 0) const;
    const Method* FindMethod(std::string_view methodName, unsigned access, size_t argumentCount) const;
    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;

    // Whether a variable of this type can hold a Ref, however deep.
    bool HoldsHandles() const;
};

class Registry {
public:
    // Every class and enumeration with a REFLECT block, by name.
    static const std::vector<const Type*>& All();
    static const Type* Find(std::string_view name);
    // These throw for an unknown class.
    static const Type& Get(std::string_view name);
    static const Type& Get(const std::type_info& cppType);

    // Makes sure that the REFLECT blocks have run.
    static void Complete();

    // What a REFLECT block leaves behind during static initialisation.
    struct Entry {
        Entry(const std::type_info& cppType, Type& (*describe)());
    };
};

std::string ClassName(const std::type_info& cppType);

}  // namespace helvon
