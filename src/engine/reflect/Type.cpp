/*
 * Carries out calls, reads and writes on described members, and finds members by name. Calls end
 * in a Method's thunk, while data members go through their type's read and write on an address.
 * Lookups try a class's own members in order of declaration before its base.
 */
#include "engine/reflect/Type.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace helvon {
namespace {

// Only handles and untyped values count; containers are judged by their element and records by
// their layout.
bool HoldsHandles(const Type& type, std::vector<const Type*>& openRecords) {
    switch (type.kind) {
        case Type::Kind::Handle:
        case Type::Kind::Any: return true;
        case Type::Kind::Optional:
        case Type::Kind::List:
        case Type::Kind::Map: return HoldsHandles(*type.element, openRecords);
        case Type::Kind::Record: break;
        default: return false;
    }
    // A record may hold a list of its own kind.
    if (std::find(openRecords.begin(), openRecords.end(), &type) != openRecords.end()) return false;
    // Records are never taken off the list. One met again is either still being examined further
    // up or already gave false, since a true ends the whole search.
    openRecords.push_back(&type);
    return std::any_of(type.layout.begin(), type.layout.end(),
                       [&](const Field* field) { return field->address && HoldsHandles(*field->type, openRecords); });
}

}  // namespace

Value Method::Call(void* instance, std::span<const Value> arguments) const {
    if (!Takes(arguments.size()))
        throw Error("{} takes {} arguments, not {}", name, parameters.size(), arguments.size());
    // The thunk leaves outputs in this copy, so a caller that needs them has to use Invoke with
    // its own array.
    Value::List all(arguments.begin(), arguments.end());
    // With three parameters and two defaults, one argument adds both defaults and two arguments
    // add only the last. Takes has already ensured that enough defaults exist.
    all.insert(all.end(), defaults.end() - static_cast<ptrdiff_t>(parameters.size() - all.size()), defaults.end());
    return Invoke(instance, all.data());
}

Value Field::Get(void* instance) const {
    if (address) return type->read(address(target, instance));
    return getter.thunk ? getter.Invoke(instance, nullptr) : constant;
}

void Field::Set(void* instance, const Value& value) const {
    if (address) return type->write(address(target, instance), value);
    if (!setter.thunk) throw Error("{} cannot be set", name);

    // A setter replaces the whole record, so a map is first merged into the current value. For a
    // record with x=1 and y=2, the map {y=5} makes the setter receive x=1 and y=5.
    Value whole = value;
    if (type->kind == Type::Kind::Record && value.GetTag() == Value::Tag::Map) {
        whole = Get(instance);
        type->write(whole.AsInstance(*type), value);
    }
    setter.Invoke(instance, &whole);
}

const Field* Type::FindField(std::string_view fieldName, unsigned access) const {
    for (const Field& field : fields) {
        // All the requested bits must be present; 0 accepts every field. A field of that name
        // without them doesn't hide one in the base.
        if (field.name == fieldName && (field.access & access) == access) return &field;
    }
    return base ? base->FindField(fieldName, access) : nullptr;
}

const Method* Type::FindMethod(std::string_view methodName, unsigned access, size_t argumentCount) const {
    for (const Method& method : methods) {
        // Among overloads that accept the count, the first declared wins; argument types play no
        // part.
        if (method.name == methodName && (method.access & access) == access && method.Takes(argumentCount))
            return &method;
    }
    return base ? base->FindMethod(methodName, access, argumentCount) : nullptr;
}

const Enumerator* Type::FindEnumerator(std::string_view enumeratorName) const {
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.name == enumeratorName) return &enumerator;
    }
    return nullptr;
}

bool Type::HoldsHandles() const {
    std::vector<const Type*> openRecords;
    return helvon::HoldsHandles(*this, openRecords);
}

}  // namespace helvon
