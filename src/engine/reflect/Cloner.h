#pragma once

#include <unordered_map>
#include <vector>

#include "engine/reflect/Type.h"

namespace helvon {

// Copies the Content fields of a group of entities to their twins. A handle to a member of the group comes to point
// at that member's twin; all other handles, and shared objects, stay shared.
class Cloner {
public:
    void AddTwin(Entity& original, Entity& twin);
    void CopyFields();

private:
    void CopyFields(Entity& original, Entity& twin);
    bool HoldsHandles(const Type& type);
    Value Redirect(const Value& value);

    std::vector<Entity*> originals_;
    std::unordered_map<uint64_t, Entity*> twins_;
    std::unordered_map<const Type*, bool> holdsHandles_;
};

}  // namespace helvon
