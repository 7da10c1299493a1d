/*
 * Keeps the records of loaded bundles and their reference counts. Load reads the dependencies
 * first, counts a reference on each, then reads the bundle itself, whose own count is left to the
 * callers. Release lowers the counts and queues what has dropped to 0 or below. UnloadIfUnused
 * checks the count again before Unload closes the bundle.
 */
#include "resources/bundles/BundleTable.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/config/AppConst.h"
#include "shell/util/Util.h"
#include "updater/DataFolder.h"

namespace helvon {

std::optional<std::string> BundleTable::Resolve(const std::string& name) const {
    if (name == AppConst::StreamingAssetsFile) return name;
    std::string lowered = ToLower(name);
    if (!lowered.ends_with(AppConst::ExtName)) lowered += AppConst::ExtName;
    // A name with a folder is taken as full without asking the manifest: UI/BagPanel becomes
    // ui/bagpanel plus the extension, known or not.
    if (Contains(lowered, "/")) return lowered;
    if (manifest_) {
        for (const auto& [fullName, needs] : manifest_->dependencies) {
            if (FileName(fullName) == lowered) return fullName;
        }
    }
    Log::Error("GetRealAssetPath Error:>>{}", lowered);
    return std::nullopt;
}

std::shared_ptr<AssetBundleInfo> BundleTable::Find(const std::string& name) const {
    const auto* info = loaded.Find(name);
    return info ? *info : nullptr;
}

std::shared_ptr<AssetBundleInfo> BundleTable::GetLoaded(const std::string& name) const {
    // Without recorded dependencies, as after a release, only the bundle's own record decides.
    if (const auto recorded = dependencies_.find(name); recorded != dependencies_.end()) {
        for (const std::string& dependency : recorded->second) {
            if (!Find(dependency)) return nullptr;
        }
    }
    return Find(name);
}

Task BundleTable::Load(std::string name) {
    // Two loads side by side would each count a reference on the dependencies.
    if (const std::weak_ptr<void> other = loads_[name]; !other.expired()) {
        co_await Until([other] { return other.expired(); });
        co_return;
    }
    // The marker belongs to this task and loads_ holds it weakly, so it expires when the task
    // ends, however it ends.
    const auto thisLoad = std::make_shared<bool>();
    loads_[name] = thisLoad;

    // The manifest lists each dependency after those that it needs itself.
    for (const std::string& dependency : RecordDependencies(name)) {
        const bool isNew = co_await Read(dependency);
        AddReference(dependency);
        // A bundle first read here counts its own dependencies too, unless its own Load is running
        // and does so. If a needs b and c, and b needs c, loading a into an empty table reads c,
        // then b, and leaves c at 2 and b at 1.
        if (!isNew || !loads_[dependency].expired()) continue;
        for (const std::string& inner : RecordDependencies(dependency)) AddReference(inner);
    }
    co_await Read(name);
}

TaskOf<bool> BundleTable::Read(std::string name) {
    if (const auto info = Find(name); info && info->m_AssetBundle) co_return false;

    const std::string location = Util::GetRelativePath(DataFolder::Current().IsOutside(name)) + name;
    if (!reads_[name]) reads_[name] = Bundle::OpenAsync(location);
    const std::shared_ptr<BundleRequest> read = reads_[name];
    co_await Done(read);

    if (!read->bundle || !read->bundle->IsOpen()) {
        Log::Write(LogType::Error, fmt::format("load assetbundle fail--->>>{}\n url is {}", name, location),
                   read->Failure());
        DataFolder::Current().FetchAgainIfChanged(name);
        co_return false;
    }
    // Another caller waiting on the same read may have made the record first. Only the one that
    // makes it returns true, so inner dependencies are counted once.
    if (const auto info = Find(name)) {
        info->m_AssetBundle = read->bundle;
        co_return false;
    }
    loaded.Set(name, std::make_shared<AssetBundleInfo>(read->bundle));
    co_return true;
}

std::vector<std::string> BundleTable::RecordDependencies(const std::string& name) {
    if (!manifest_) return {};
    // The caller gets a copy, so Load can go through it across its waits even if Release removes
    // the entry.
    return dependencies_[name] = manifest_->GetAllDependencies(name);
}

void BundleTable::AddReference(const std::string& name) {
    if (const auto info = Find(name)) ++info->m_ReferencedCount;
}

void BundleTable::Release(const std::string& name, bool unloadAllResource) {
    DropReference(name, unloadAllResource);
    // Taking the entry out makes a second release lower only the bundle's own count, as its
    // dependencies were counted once.
    if (const auto recorded = dependencies_.extract(name)) {
        for (const std::string& dependency : recorded.mapped()) DropReference(dependency, unloadAllResource);
    }
}

void BundleTable::DropReference(const std::string& name, bool unloadAllResource) {
    const auto info = GetLoaded(name);
    if (info && --info->m_ReferencedCount <= 0) unloadQueue.Set(name, unloadAllResource);
}

bool BundleTable::UnloadIfUnused(const std::string& name, bool unloadAllResource) {
    const auto info = GetLoaded(name);
    if (!info || info->m_ReferencedCount > 0) return false;
    Unload(name, unloadAllResource);
    return true;
}

void BundleTable::Forget(const std::string& name) {
    Unload(name, false);
}

void BundleTable::Unload(const std::string& name, bool unloadAllResource) {
    const auto info = Find(name);
    // Done even without a record, so that after Forget a failed read is tried again.
    reads_.erase(name);
    loaded.Erase(name);
    if (!info) return;
    DestroyImmediate(info->m_Asset);
    if (info->m_AssetBundle) info->m_AssetBundle->Unload(unloadAllResource);
}

}  // namespace helvon
