#pragma once

#include <string>

#include "engine/reflect/Value.h"

namespace helvon {

// A value as a person reads it: nil is empty, booleans are "True" and "False", numbers take their shortest form.
std::string ToText(const Value& value);

}  // namespace helvon
