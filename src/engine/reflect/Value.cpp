/*
 * Implements the tagged value that carries data between C++, content and Lua. Scalars, ids and
 * class pointers sit in a union, while text, lists, maps, records and shared objects sit behind
 * one shared_ptr<void>. The tag decides which of them may be read, so the accessors check it
 * before they cast. Instances are resolved through InstanceType and HeldObject, which look an
 * entity up again at each use.
 */
#include "engine/reflect/Value.h"

#include "engine/core/Error.h"
#include "engine/reflect/Type.h"

namespace helvon {

Value::Value(std::string text) : Value(Tag::String, std::make_shared<std::string>(std::move(text))) {}

Value::Value(List list) : Value(Tag::List, std::make_shared<List>(std::move(list))) {}

Value::Value(Map map) : Value(Tag::Map, std::make_shared<Map>(std::move(map))) {}

Value Value::OfEntity(EntityId id) {
    if (!Entity::Find(id)) return {};
    Value value(Tag::Entity, nullptr);
    // Only the id is stored, so the value does not keep the entity alive.
    value.entity_ = id;
    return value;
}

Value Value::OfShared(std::shared_ptr<Object> object) {
    // The conversion to shared_ptr<void> keeps the address of the Object base, which is why
    // HeldObject may cast it straight back to Object*.
    return object ? Value(Tag::Shared, std::move(object)) : Value();
}

Value Value::OfObject(Object* object) {
    if (!object) return {};
    // Entities are tested first because they travel by id. Other objects need an owning shared_ptr
    // to share; one on the stack, for example, reaches the throw.
    if (const auto* entity = dynamic_cast<Entity*>(object)) return OfEntity(entity->Id());
    if (auto shared = object->weak_from_this().lock()) return OfShared(std::move(shared));
    throw Error("a {} can be handed out only when a shared_ptr owns it", object->GetType().name);
}

Value Value::OfRecord(const Type& type, std::shared_ptr<void> record) {
    Value value(Tag::Record, std::move(record));
    value.type_ = &type;
    return value;
}

bool Value::AsBool() const {
    if (tag_ != Tag::Bool) ThrowExpected("a boolean");
    return integer_ != 0;
}

int64_t Value::TruncatedNumber() const {
    constexpr double kLimit = 0x1p63;
    const double number = AsNumber();
    // The range is half open because -2^63 fits an int64_t and 2^63 does not. The negated form
    // also rejects NaN, for which both comparisons are false. Casting such numbers would be
    // undefined; -2.7 passes and becomes -2.
    if (!(number >= -kLimit && number < kLimit)) throw Error("{} does not fit a whole number", number);
    return static_cast<int64_t>(number);
}

const std::string& Value::AsString() const {
    if (tag_ != Tag::String) ThrowExpected("a string");
    return *static_cast<const std::string*>(held_.get());
}

// AsList and AsMap call each other only when the tag is the other's own, so the recursion ends
// after one step.
const Value::List& Value::AsList() const {
    static const List kEmpty;
    // An empty Lua table is a list and a map at once.
    if (tag_ == Tag::Map && AsMap().empty()) return kEmpty;
    if (tag_ != Tag::List) ThrowExpected("a list");
    return *static_cast<const List*>(held_.get());
}

const Value::Map& Value::AsMap() const {
    static const Map kEmpty;
    if (tag_ == Tag::List && AsList().empty()) return kEmpty;
    if (tag_ != Tag::Map) ThrowExpected("a map");
    return *static_cast<const Map*>(held_.get());
}

const Type& Value::AsClass() const {
    // A string stands for the class registered under that name or alias; an unknown name throws.
    if (tag_ == Tag::String) return Registry::Get(AsString());
    if (tag_ != Tag::Class) ThrowExpected("a class");
    return *type_;
}

// The id is returned without a lookup, so the entity may already be destroyed.
EntityId Value::AsEntityId() const {
    if (tag_ != Tag::Entity) ThrowExpected("a scene object or component");
    return entity_;
}

Object* Value::HeldObject() const {
    if (tag_ == Tag::Entity) return Entity::Find(entity_);
    return tag_ == Tag::Shared ? static_cast<Object*>(held_.get()) : nullptr;
}

Object* Value::AsObject(const Type& type) const {
    // The cast holds only if `type` is a class derived from Object, since AsInstance returns a
    // bare address for a record.
    return IsNil() ? nullptr : static_cast<Object*>(AsInstance(type));
}

void* Value::AsInstance(const Type& type) const {
    const Type* actual = InstanceType();
    // Nil, plain values and destroyed entities all have a null type here and fail the same way. An
    // instance of a derived class passes for its base.
    if (!actual || !actual->IsA(type)) ThrowExpected("a " + type.name);
    return tag_ == Tag::Record ? held_.get() : HeldObject();
}

const Type* Value::InstanceType() const {
    if (tag_ == Tag::Record) return type_;
    const Object* object = HeldObject();
    return object ? &object->GetType() : nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value kNil{};
    // The search is linear, the first of duplicate keys wins, and keys that aren't strings are
    // skipped. The reference points into the shared map, so it must not outlive it.
    for (const Entry& entry : AsMap()) {
        if (entry.key.tag_ == Tag::String && entry.key.AsString() == key) return entry.value;
    }
    return kNil;
}

std::string Value::Describe() const {
    switch (tag_) {
        case Tag::Nil: return "nothing";
        case Tag::Bool: return "a boolean";
        case Tag::Integer:
        case Tag::Float:
        case Tag::Double: return "a number";
        case Tag::String: return "a string";
        case Tag::List: return "a list";
        case Tag::Map: return "a map";
        case Tag::Class: return "a class";
        case Tag::Entity:
        case Tag::Shared:
        case Tag::Record: break;
    }
    const Type* type = InstanceType();
    // The type is null here when an entity's id no longer finds anything.
    return type ? "a " + type->name : "a destroyed object";
}

void Value::ThrowExpected(std::string_view expected) const {
    throw Error("expected {}, found {}", expected, Describe());
}

}  // namespace helvon
