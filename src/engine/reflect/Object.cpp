/*
 * Finds the registered Type from an object's dynamic class.
 */
#include "engine/reflect/Object.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

const Type& Object::GetType() const {
    return Registry::Get(typeid(*this));
}

REFLECT(Object) {}

}  // namespace helvon
