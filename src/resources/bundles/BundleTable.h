#pragma once

// The books on bundles: their names, which are loaded, who counts on them and which wait to be unloaded. Apart from
// Resolve, everything here takes full names, such as "ui/bagpanel.orrin3d".
//
// A request counts one reference on its bundle, and a bundle counts one on each of its dependencies from its load to
// its first release. A release only queues; a bundle is unloaded by a later pass, if nobody has asked for it since.

#include <optional>
#include <unordered_map>

#include "engine/assets/BundleManifest.h"
#include "resources/bundles/AssetBundleInfo.h"

namespace helvon {

class BundleTable {
public:
    void SetManifest(std::shared_ptr<BundleManifest> manifest) { manifest_ = std::move(manifest); }

    // The full name for a short or full one in any case. Logs a short name that the manifest does not know.
    std::optional<std::string> Resolve(const std::string& name) const;
    // Null unless the bundle and all its recorded dependencies are loaded.
    std::shared_ptr<AssetBundleInfo> GetLoaded(const std::string& name) const;

    // Loads the bundle and its dependencies, as far as they can be read. It counts no reference on the bundle itself.
    Task Load(std::string name);
    void Release(const std::string& name, bool unloadAllResource);
    // Unloads the bundle if it is loaded and nobody counts on it; says whether it did.
    bool UnloadIfUnused(const std::string& name, bool unloadAllResource);
    // For a bundle whose file has been replaced: the next load reads it anew. What was loaded from it stays.
    void Forget(const std::string& name);

    // The Lua game may replace both.
    OrderedMap<std::string, std::shared_ptr<AssetBundleInfo>> loaded;
    OrderedMap<std::string, bool> unloadQueue;  // With the flag of the latest release.

private:
    std::shared_ptr<AssetBundleInfo> Find(const std::string& name) const;
    // Says whether this call made the bundle's record.
    TaskOf<bool> Read(std::string name);
    std::vector<std::string> RecordDependencies(const std::string& name);
    void AddReference(const std::string& name);
    void DropReference(const std::string& name, bool unloadAllResource);
    void Unload(const std::string& name, bool unloadAllResource);

    std::shared_ptr<BundleManifest> manifest_;
    std::unordered_map<std::string, std::vector<std::string>> dependencies_;
    // A read stays until its bundle is unloaded. So a file is read once, and one that failed is not tried again.
    std::unordered_map<std::string, std::shared_ptr<BundleRequest>> reads_;
    std::unordered_map<std::string, std::weak_ptr<void>> loads_;  // Each lives as long as its task.
};

}  // namespace helvon
