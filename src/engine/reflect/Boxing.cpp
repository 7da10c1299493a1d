/*
 * Does the part of boxing that needs no template: it names types, checks ranges, and writes Values
 * into records and objects by way of their Type. A record is filled from a map by field name, from
 * a list in layout order, from a string through its parser, or by a copy of another record. What
 * does not fit is thrown as an Error, and SetField puts the field's name in front of the message.
 */
#include "engine/reflect/Boxing.h"

#include "engine/core/Strings.h"

namespace helvon::detail {
namespace {

void SetField(const Field& field, void* instance, const Value& value) {
    try {
        field.Set(instance, value);
    } catch (const Error& error) {
        throw Error("{}: {}", field.name, error.what());
    }
}

// Stored records come from older and newer versions too, so a key that is unknown or null is passed over.
void AssignByName(const Type& type, void* instance, const Value::Map& entries) {
    for (const auto& [key, value] : entries) {
        if (value.IsNil()) continue;
        for (const Field* field : type.layout) {
            // A field without an address is set only if it is marked Content. Otherwise its key is
            // passed over in silence, like an unknown one.
            const bool isSettable = field->address || (field->access & Content);
            if (isSettable && field->name == key.AsString()) SetField(*field, instance, value);
        }
    }
}

void AssignInOrder(const Type& type, void* instance, const Value::List& values) {
    size_t next = 0;
    // Fields without an address use up no value. A short list leaves the remaining fields as they
    // were. A long one throws, but only after the fields are written: three values for two fields
    // give "has 2 fields, not 3".
    for (const Field* field : type.layout) {
        if (field->address && next < values.size()) SetField(*field, instance, values[next++]);
    }
    if (next < values.size()) throw Error("a {} has {} fields, not {}", type.name, next, values.size());
}

}  // namespace

Type NamedType(Type::Kind kind, std::string name) {
    return {.kind = kind, .name = std::move(name)};
}

// A list of "integer" is named "integer[]", and a map to it from "string" is "{[string]:
// integer}". The result points to element and key, so both must outlive it, as the static Types
// behind TypeOf do.
Type WrapperType(Type::Kind kind, const Type& element, const Type* key) {
    std::string name = element.name;
    if (kind == Type::Kind::List) name += "[]";
    if (kind == Type::Kind::Optional) name += "?";
    if (key) name = fmt::format("{{[{}]: {}}}", key->name, name);
    return {.kind = kind, .name = std::move(name), .element = &element, .key = key};
}

int64_t IntegerWithin(const Value& value, int64_t smallest, int64_t largest) {
    const int64_t number = value.AsInteger();
    if (number < smallest || number > largest) throw Error("{} is not between {} and {}", number, smallest, largest);
    return number;
}

int64_t EnumValue(const Type& type, const Value& value) {
    using Limits = std::numeric_limits<int>;
    // Any number that fits an int is taken, whether or not an enumerator has it. Only a string has
    // to name a member.
    if (value.GetTag() != Value::Tag::String) return IntegerWithin(value, Limits::min(), Limits::max());
    if (const Enumerator* enumerator = type.FindEnumerator(value.AsString())) return enumerator->value;
    throw Error("{} has no member {}", type.name, value.AsString());
}

void AssignRecord(const Type& type, void* record, const Value& value) {
    if (value.GetTag() == Value::Tag::Map) return AssignByName(type, record, value.AsMap());
    if (value.GetTag() == Value::Tag::List) return AssignInOrder(type, record, value.AsList());
    if (value.GetTag() == Value::Tag::String && type.parser.thunk) {
        return type.copy(record, type.parser.Call(nullptr, {&value, 1}).AsInstance(type));
    }
    type.copy(record, value.AsInstance(type));
}

std::shared_ptr<Object> SharedObject(const Type& type, const Value& value) {
    const bool isTable = value.GetTag() == Value::Tag::Map || value.GetTag() == Value::Tag::List;
    // A table becomes a new object if the type can make one; any other value has to hold the
    // object already.
    const Value made = isTable && type.makeValue ? type.makeValue() : value;
    Object* object = made.AsObject(type);
    if (!object) return nullptr;
    if (made.GetTag() == Value::Tag::Entity) made.ThrowExpected("an object that stands in no scene");
    if (isTable) AssignByName(type, object, value.AsMap());
    // made goes away on return, so the caller needs its own share in the object.
    return object->shared_from_this();
}

std::shared_ptr<Callable> CallableOf(const Value& value) {
    if (!value.IsNil() && value.GetTag() != Value::Tag::Shared) value.ThrowExpected("a function");
    return Unbox<std::shared_ptr<Callable>>(value);
}

Value CallableValue(std::function<Value(std::span<const Value>)> function) {
    return Value::OfShared(std::make_shared<NativeCallable>(std::move(function)));
}

// JSON has no other keys than strings.
Value IntegerKey(const Value& key) {
    if (key.GetTag() != Value::Tag::String) return key;
    // "12" becomes 12. Text that is no number stays text, so an enumerator's name as a key still
    // reaches EnumValue.
    const std::optional<int64_t> number = ParseInt64(key.AsString());
    return number ? Value(*number) : key;
}

}  // namespace helvon::detail
