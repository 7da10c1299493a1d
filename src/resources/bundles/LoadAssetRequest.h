#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"

namespace helvon {

// Gets one entry for each asset that was asked for, in order: an Asset, a template's SceneObject, or nil where the
// bundle has none. A Lua function passes for it.
using AssetsCallback = std::function<void(const Value::List& assets)>;

struct LoadAssetRequest {
    const Type* assetType = nullptr;
    std::vector<std::string> assetNames;
    AssetsCallback callback;
};

}  // namespace helvon
