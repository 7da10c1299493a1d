#pragma once

#include <functional>

#include "engine/reflect/Type.h"

namespace helvon {

// Sets fields from values that a person wrote: scenes, configuration assets, the settings file. Unlike the JSON
// serializer it is strict. It refuses, with an Error that gives the way to the field, a key that is not a Content
// field, a fraction for a whole number and a number that is no member of its enumeration.
//
// A map with a key that begins with "$" is a reference, and the resolver says what it stands for.
class ContentReader {
public:
    // `wanted` is the declared type of the field or element.
    using Resolver = std::function<Value(const Value& reference, const Type& wanted)>;

    explicit ContentReader(Resolver resolver = {}) : resolver_(std::move(resolver)) {}

    // Sets them in the order of their declaration.
    void SetFields(const Type& type, void* instance, const Value& fields) const;
    // The value, checked and with its references resolved, ready to be given to a `type`.
    Value Read(const Value& value, const Type& type) const;

private:
    Value::Map ReadFields(const Value& fields, const Type& type) const;
    Value ReadRecord(const Value& value, const Type& type) const;
    Value ReadList(const Value::List& list, const Type& element) const;
    Value ReadMap(const Value::Map& map, const Type& element) const;

    Resolver resolver_;
};

}  // namespace helvon
