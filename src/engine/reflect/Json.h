#pragma once

// The JSON serializer. A record or shared object is written as its fields in declared order, those of its base
// first; the text is compact and enumerations are numbers. Reading sets the fields that the text names and leaves
// the others; unknown keys and nulls are passed over. Bad text or a value of the wrong type throws an Error.

#include <string>
#include <string_view>

#include "engine/reflect/Boxing.h"

namespace helvon {

Value ParseJson(std::string_view text);
std::string WriteJson(const Value& value);

// Sets the fields of `instance` from a text that holds one JSON object.
void ReadJsonInto(std::string_view text, const Type& type, void* instance);

template <class T>
std::string ToJson(const T& value) {
    return WriteJson(Box(value));
}

// The fields that the text lacks keep their values from `record`.
template <class T>
T FromJson(std::string_view text, T record = T()) {
    if constexpr (std::is_base_of_v<Object, T>) {
        ReadJsonInto(text, TypeOf<T>(), static_cast<Object*>(&record));
    } else {
        ReadJsonInto(text, TypeOf<T>(), &record);
    }
    return record;
}

}  // namespace helvon
