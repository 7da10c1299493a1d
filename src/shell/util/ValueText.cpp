#include "shell/util/ValueText.h"

#include <fmt/format.h>

namespace helvon {

std::string ToText(const Value& value) {
    switch (value.GetTag()) {
        case Value::Tag::Nil: return "";
        case Value::Tag::Bool: return value.AsBool() ? "True" : "False";
        case Value::Tag::Integer: return fmt::to_string(value.AsInteger());
        case Value::Tag::Float: return fmt::to_string(static_cast<float>(value.AsNumber()));
        case Value::Tag::Double: return fmt::to_string(value.AsNumber());
        case Value::Tag::String: return value.AsString();
        default: return value.Describe();
    }
}

}  // namespace helvon
