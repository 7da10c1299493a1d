#pragma once

#include <string>

#include "engine/reflect/Object.h"

namespace helvon {

// A named piece of content that stands in no scene: a texture, a sound, a table. Whoever uses one shares it.
class Asset : public Object {
public:
    std::string name;
};

}  // namespace helvon
