#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"

namespace helvon {

// The list of all downloadable bundles. It is the one asset of a bundle of its own.
class BundleManifest : public Asset {
public:
    static constexpr const char* kBundleName = "StreamingAssets";
    static constexpr const char* kAssetName = "AssetBundleManifest";

    std::vector<std::string> GetAllAssetBundles() const { return dependencies.Keys(); }
    // Direct and indirect, each once, and each after those that it needs itself. An unknown bundle has none.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

    // For each bundle, those that it refers to directly.
    OrderedMap<std::string, std::vector<std::string>> dependencies;
};

}  // namespace helvon
