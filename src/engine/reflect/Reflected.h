#pragma once

namespace helvon {

template <class T>
class TypeBuilder;

}  // namespace helvon

// In a class, lets its REFLECT block name private members.
#define REFLECTED(Class) friend void DescribeMembers(::helvon::TypeBuilder<Class>& type)
