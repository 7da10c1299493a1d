#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"

namespace helvon {
namespace detail {

template <auto kMember>
struct ServiceMember;

template <class Owner, class Member, Member Owner::* kMember>
struct ServiceMember<kMember> {
    static Member Get() { return World::Current().Get<Owner>().*kMember; }
    static void Set(Member value) { World::Current().Get<Owner>().*kMember = std::move(value); }
};

}  // namespace detail

// Shows a field of one of the world's services to Lua as a static field of the class that is being described.
template <auto kMember, class T>
void ServiceField(TypeBuilder<T>& type, const char* name) {
    type.property(name, &detail::ServiceMember<kMember>::Get, &detail::ServiceMember<kMember>::Set, Lua);
}

}  // namespace helvon
