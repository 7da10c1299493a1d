/*
 * Gives each entity a slot and takes it back on retirement, raising the generation so that old
 * handles stop matching.
 */
#include "engine/reflect/Ref.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

constinit std::vector<Entity::Slot> Entity::slots_;
constinit std::vector<uint32_t> Entity::freeSlots_;

Entity::Entity() {
    if (freeSlots_.empty()) {
        id_.slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        id_.slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[id_.slot].entity = this;
    id_.generation = slots_[id_.slot].generation;
}

void Entity::Retire() {
    // The destructor calls this again after an early retirement; the slot must not be freed twice.
    if (!IsAlive()) return;
    // Slot 5 at generation 1 moves to 2, so an old id misses its next owner.
    slots_[id_.slot] = {nullptr, id_.generation + 1};
    freeSlots_.push_back(id_.slot);
}

void ThrowEmptyRef(const std::type_info& type, EntityId id) {
    throw Error("a {} {} was used", id == EntityId{} ? "missing" : "destroyed", ClassName(type));
}

REFLECT(Entity, Object) {}

}  // namespace helvon
