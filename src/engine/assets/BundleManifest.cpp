/*
 * Walks the dependency table depth first to list what a bundle needs, and registers the manifest
 * for content and Lua.
 */
#include "engine/assets/BundleManifest.h"

#include <set>

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

void Collect(const BundleManifest& manifest, const std::string& bundle, std::set<std::string>& seen,
             std::vector<std::string>& all) {
    const std::vector<std::string>* direct = manifest.dependencies.Find(bundle);
    if (!direct) return;
    for (const std::string& dependency : *direct) {
        if (!seen.insert(dependency).second) continue;
        Collect(manifest, dependency, seen, all);
        // Added only after its own needs: if A needs B and C, and B needs C, the list for A is C,
        // B.
        all.push_back(dependency);
    }
}

}  // namespace

std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& bundle) const {
    // Starting with the bundle itself keeps it out of its own list when bundles refer to each
    // other in a circle.
    std::set<std::string> seen{bundle};
    std::vector<std::string> all;
    Collect(*this, bundle, seen, all);
    return all;
}

REFLECT(BundleManifest, Asset) {
    type.field("dependencies", &BundleManifest::dependencies, Content)
        .method("GetAllAssetBundles", &BundleManifest::GetAllAssetBundles, Lua)
        .method("GetAllDependencies", &BundleManifest::GetAllDependencies, Lua);
}

}  // namespace helvon
