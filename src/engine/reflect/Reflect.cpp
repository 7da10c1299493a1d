/*
 * Fills a Type's lists of fields, methods and constructors, and refuses members that could not
 * work later. One member with Lua access is enough to mark the whole type as exported.
 */
#include "engine/reflect/Reflect.h"

namespace helvon::detail {
namespace {

void Add(Type& type, Field field) {
    type.exported = type.exported || (field.access & Lua);
    type.fields.push_back(std::move(field));
}

}  // namespace

Method MakeMethod(bool isStatic, const Type* result, std::initializer_list<Parameter> parameters, MemberPointer target,
                  decltype(Method::thunk) thunk) {
    return {.isStatic = isStatic, .result = result, .parameters = parameters, .target = target, .thunk = thunk};
}

void AddField(Type& type, const char* name, unsigned access, bool isStatic, const Type& fieldType, MemberPointer target,
              decltype(Field::address) address) {
    // Without `read` a field could not be turned into a Value, so this fails at registration and
    // not at first use.
    if (!fieldType.read) throw Error("{}.{} is a {}, which cannot be copied", type.name, name, fieldType.name);
    Add(type, {name, access, isStatic, &fieldType, target, address});
}

void AddProperty(Type& type, const char* name, unsigned access, Method getter, Method setter) {
    // A getter returns a value and takes nothing; a setter takes one value. Content is applied by
    // setting, so a property without a setter must not have that access.
    const bool fits = getter.result && getter.parameters.empty() &&
                      (setter.thunk ? setter.parameters.size() == 1 : !(access & Content));
    if (!fits) throw Error("the accessors of {}.{} do not make a property", type.name, name);
    // `address` stays empty, which is how the cloner and the JSON writer tell a property from a
    // stored field.
    Field field{name, access, getter.isStatic, getter.result};
    field.getter = std::move(getter);
    field.setter = std::move(setter);
    Add(type, std::move(field));
}

void AddConstant(Type& type, const char* name, unsigned access, const Type& constantType, Value value) {
    Add(type, {.name = name, .access = access, .isStatic = true, .type = &constantType, .constant = std::move(value)});
}

void AddMethod(Type& type, const char* name, unsigned access, Method method) {
    method.name = name;
    method.access = access;
    type.exported = type.exported || (access & Lua);
    // Names are not compared, so overloads become separate entries.
    type.methods.push_back(std::move(method));
}

void AddConstructor(Type& type, Method constructor) {
    constructor.name = "New";
    constructor.access = Lua;
    type.exported = true;
    type.constructors.push_back(std::move(constructor));
}

}  // namespace helvon::detail
