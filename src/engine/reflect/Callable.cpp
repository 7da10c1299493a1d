/*
 * Registers the two function classes below Object, with no described members.
 */
#include "engine/reflect/Callable.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(Callable, Object) {}

REFLECT(NativeCallable, Callable) {}

}  // namespace helvon
