#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace helvon {

// A baked navigation mesh. Content holds it as Base64 text, which pack writes.
class NavMeshData : public Asset {
public:
    std::string bytes;
};

}  // namespace helvon
