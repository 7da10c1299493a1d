/*
 * Copies the Content fields of registered originals to their twins, sending values through
 * Redirect where the field's type can hold handles. Add the whole group before calling CopyFields:
 * a handle to an entity that has no twin yet keeps pointing at the original.
 */
#include "engine/reflect/Cloner.h"

namespace helvon {

void Cloner::AddTwin(Entity& original, Entity& twin) {
    originals_.push_back(&original);
    twins_.emplace(original.Id().Key(), &twin);
}

void Cloner::CopyFields() {
    for (Entity* original : originals_) CopyFields(*original, *twins_.at(original->Id().Key()));
}

void Cloner::CopyFields(Entity& original, Entity& twin) {
    Object* from = &original;
    Object* to = &twin;
    for (const Field* field : original.GetType().layout) {
        if (!(field->access & Content)) continue;
        // Handles have to pass through a Value here, as a plain copy would leave the twin pointing
        // at the originals.
        if (HoldsHandles(*field->type)) {
            field->Set(to, Redirect(field->Get(from)));
        } else if (field->address) {
            field->type->copy(field->address(field->target, to), field->address(field->target, from));
        } else {
            // A property has no address, so its getter and setter carry the value across.
            field->Set(to, field->Get(from));
        }
    }
}

bool Cloner::HoldsHandles(const Type& type) {
    // A type is asked once; later fields of that type reuse the stored answer.
    const auto [known, isNew] = holdsHandles_.try_emplace(&type);
    if (isNew) known->second = type.HoldsHandles();
    return known->second;
}

Value Cloner::Redirect(const Value& value) {
    switch (value.GetTag()) {
        case Value::Tag::Entity: {
            const auto twin = twins_.find(value.AsEntityId().Key());
            return Value::OfEntity(twin == twins_.end() ? value.AsEntityId() : twin->second->Id());
        }
        case Value::Tag::List: {
            Value::List list = value.AsList();
            for (Value& element : list) element = Redirect(element);
            return list;
        }
        case Value::Tag::Map: {
            Value::Map map = value.AsMap();
            for (Value::Entry& entry : map) entry.value = Redirect(entry.value);
            return map;
        }
        case Value::Tag::Record: {
            const Type& type = *value.InstanceType();
            // Handles are redirected inside a fresh copy, which leaves the original's record as it
            // was.
            Value copy = type.read(value.AsInstance(type));
            void* record = copy.AsInstance(type);
            for (const Field* field : type.layout) {
                if (field->address && HoldsHandles(*field->type)) field->Set(record, Redirect(field->Get(record)));
            }
            return copy;
        }
        default: return value;
    }
}

}  // namespace helvon
