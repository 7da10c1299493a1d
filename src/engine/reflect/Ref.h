#pragma once

// Weak handles. Main thread only.

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Object.h"

namespace helvon {

class Entity;

struct EntityId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 for the id that names nothing.

    // No two entities of a run have the same key.
    uint64_t Key() const { return uint64_t{generation} << 32 | slot; }
    bool operator==(const EntityId&) const = default;
};

// An object that can be destroyed while others still hold handles to it.
class Entity : public Object {
public:
    Entity();
    ~Entity() override { Retire(); }
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    static Entity* Find(EntityId id) {
        return id.slot < slots_.size() && slots_[id.slot].generation == id.generation ? slots_[id.slot].entity
                                                                                      : nullptr;
    }
    static int LiveCount() { return static_cast<int>(slots_.size() - freeSlots_.size()); }

    EntityId Id() const { return id_; }
    // False from its destruction until its memory is freed, at the end of that frame.
    bool IsAlive() const { return Find(id_) != nullptr; }

protected:
    // From here on every handle reads as empty.
    void Retire();

private:
    struct Slot {
        Entity* entity = nullptr;
        uint32_t generation = 1;
    };

    static std::vector<Slot> slots_;
    static std::vector<uint32_t> freeSlots_;
    EntityId id_;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type, EntityId id);

// Reads as empty once its object is destroyed; using an empty one throws. T may be incomplete where a Ref is only
// stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* entity) : id_(entity ? entity->Id() : EntityId{}) {}
    Ref(T& entity) : id_(entity.Id()) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Ref(Ref<Derived> other) : id_(other.Id()) {}

    EntityId Id() const { return id_; }
    T* Get() const { return static_cast<T*>(Entity::Find(id_)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* entity = Get();
        if (!entity) ThrowEmptyRef(typeid(T), id_);
        return *entity;
    }

    // Empty when the object is of another class.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    explicit operator bool() const { return Entity::Find(id_) != nullptr; }
    // All empty handles are equal.
    bool operator==(const Ref& other) const { return Entity::Find(id_) == Entity::Find(other.id_); }

private:
    EntityId id_;
};

}  // namespace helvon
