/*
 * Checks hand-written values against a declared type and shapes them to fit it, recursing through
 * records, lists, maps and optionals by the type's kind. SetFields reads the whole map before it
 * calls the first setter, so an error in reading leaves the instance unchanged. References go to
 * the resolver ahead of the other checks, and its answer is returned as it is.
 */
#include "engine/reflect/ContentReader.h"

#include <algorithm>

#include "engine/reflect/Boxing.h"

namespace helvon {
namespace {

// One "$" key is enough, whatever other keys the map has.
bool IsReference(const Value& value) {
    return value.GetTag() == Value::Tag::Map &&
           std::any_of(value.AsMap().begin(), value.AsMap().end(), [](const Value::Entry& entry) {
               return entry.key.GetTag() == Value::Tag::String && entry.key.AsString().starts_with('$');
           });
}

// Puts the place before the message, so nested calls build a path from the inside out: 1.5 as the
// second whole number of a field "counts" gives "counts: entry 2: expected a whole number, found
// 1.5".
template <class Step>
auto Within(std::string_view place, Step step) {
    try {
        return step();
    } catch (const Error& error) {
        throw Error("{}: {}", place, error.what());
    }
}

// 2.0 equals its integer form and passes; 2.5 cannot equal one and throws.
void CheckWhole(const Value& value) {
    if (value.GetTag() != Value::Tag::Integer && static_cast<double>(value.AsInteger()) != value.AsNumber()) {
        throw Error("expected a whole number, found {}", value.AsNumber());
    }
}

void CheckMember(const Value& value, const Type& type) {
    const int64_t number = detail::EnumValue(type, value);
    const auto matches = [number](const Enumerator& enumerator) { return enumerator.value == number; };
    // An enumeration registered without enumerators has nothing to check against, so its numbers
    // pass.
    if (!type.enumerators.empty() && std::none_of(type.enumerators.begin(), type.enumerators.end(), matches)) {
        throw Error("{} has no member {}", type.name, number);
    }
}

}  // namespace

void ContentReader::SetFields(const Type& type, void* instance, const Value& fields) const {
    if (fields.IsNil()) return;
    const Value values = ReadFields(fields, type);
    for (const Field* field : type.layout) {
        const Value& value = values[field->name];
        // A value that reads as nil, be it written so or as `false` for a handle, leaves the field
        // as it was.
        if ((field->access & Content) && !value.IsNil()) Within(field->name, [&] { field->Set(instance, value); });
    }
}

Value ContentReader::Read(const Value& value, const Type& type) const {
    if (resolver_ && IsReference(value)) return resolver_(value, type);
    if (value.IsNil()) return value;
    switch (type.kind) {
        case Type::Kind::Integer: CheckWhole(value); break;
        case Type::Kind::Enum: CheckMember(value, type); break;
        case Type::Kind::Record: return ReadRecord(value, type);
        case Type::Kind::Optional: return Read(value, *type.element);
        case Type::Kind::List: return ReadList(value.AsList(), *type.element);
        case Type::Kind::Map: return ReadMap(value.AsMap(), *type.element);
        case Type::Kind::Shared:
            // A map gives the shared object's fields and is checked against the object's own type.
            // Other values fall through to the `false` test.
            if (value.GetTag() == Value::Tag::Map) return ReadFields(value, *type.element);
            [[fallthrough]];
        case Type::Kind::Handle:
            // Lua has no nil inside a list, so `false` stands for an empty place.
            if (value.GetTag() == Value::Tag::Bool && !value.AsBool()) return {};
            break;
        default: break;
    }
    return value;
}

Value::Map ContentReader::ReadFields(const Value& fields, const Type& type) const {
    Value::Map values;
    for (const auto& [key, value] : fields.AsMap()) {
        const Field* field = type.FindField(key.AsString(), Content);
        if (!field || field->isStatic) throw Error("{} has no field \"{}\" that can be set", type.name, key.AsString());
        values.push_back({key, Within(field->name, [&] { return Read(value, *field->type); })});
    }
    return values;
}

Value ContentReader::ReadRecord(const Value& value, const Type& type) const {
    if (value.GetTag() == Value::Tag::Map) return ReadFields(value, type);
    if (value.GetTag() != Value::Tag::List) return value;

    // A list gives fields by position: {1, 2} for a record of x and y becomes x = 1, y = 2.
    // Properties have no address and take no place. A shorter list simply names fewer fields.
    const Value::List& list = value.AsList();
    Value::Map named;
    for (const Field* field : type.layout) {
        if (field->address && named.size() < list.size()) named.push_back({field->name, list[named.size()]});
    }
    // Values left over mean that the fields ran out first, so named.size() is the number of
    // fields.
    if (named.size() < list.size()) throw Error("a {} has {} fields, not {}", type.name, named.size(), list.size());
    return ReadFields(named, type);
}

Value ContentReader::ReadList(const Value::List& list, const Type& element) const {
    Value::List values;
    for (const Value& value : list) {
        // Entries count from 1, as in Lua: `values` is still empty while the first is read.
        values.push_back(Within(fmt::format("entry {}", values.size() + 1), [&] { return Read(value, element); }));
    }
    return values;
}

Value ContentReader::ReadMap(const Value::Map& map, const Type& element) const {
    Value::Map values;
    for (const auto& [key, value] : map) values.push_back({key, Read(value, element)});
    return values;
}

}  // namespace helvon
