/*
 * Gives bundles back and unloads them in passes. UnloadAssetBundle lowers counts and queues;
 * Release and Close later wait for running operations, go through the caches, unload what is
 * queued and sweep unused assets. Release leaves its sweep running and OnUpdate reports the end,
 * whereas Close waits for the sweep itself.
 */
#include "engine/assets/Assets.h"
#include "resources/ResourceManager.h"
#include "shell/lua/LuaManager.h"

namespace helvon {

void ResourceManager::UnloadAssetBundle(const std::string& abName, bool unloadAllResource) {
    const std::optional<std::string> fullName = bundles_.Resolve(abName);
    if (!fullName) return;
    if (unloadAllResource) PurgeCaches(*fullName);
    bundles_.Release(*fullName, unloadAllResource);
}

void ResourceManager::UnloadResource(std::function<void()> done) {
    afterSweep_ = std::move(done);
    StartTask(Release());
}

Task ResourceManager::Release() {
    co_await IsLoadingAsset();
    isUnloading_ = true;
    TrimCaches();
    UnloadQueued();
    sweep_ = Assets::Current().UnloadUnused();
    isUnloading_ = false;
    // sweep_ must be set before this flag, because OnUpdate reads it as soon as the flag is up.
    isCollecting_ = true;
    CollectLuaGarbage();
    Log::Info("1调用GC");
}

Task ResourceManager::Close() {
    co_await IsLoadingAsset();
    isUnloading_ = true;
    EmptyCaches();
    UnloadQueued();
    co_await Done(Assets::Current().UnloadUnused());
    isUnloading_ = false;
    CollectLuaGarbage();
    Log::Error("调用GC");
}

void ResourceManager::OnUpdate() {
    // A finished load would keep its asset alive.
    std::erase_if(inFlight_, [](const auto& operation) { return operation->IsDone(); });
    if (!isCollecting_ || !sweep_->IsDone()) return;
    // Cleared before done runs, since done may ask for another release, which sets flag and
    // callback anew.
    isCollecting_ = false;
    if (const auto done = std::exchange(afterSweep_, nullptr)) done();
}

void ResourceManager::UnloadQueued() {
    // What a purge releases here is queued for the next pass.
    for (const auto& [name, unloadAllResource] : std::exchange(bundles_.unloadQueue, {})) {
        // Requests still wait for this bundle, so it stays loaded; its entry leaves the queue all
        // the same.
        if (requests_.contains(name)) {
            Log::Error("UnloadAssetError:{}", name);
        } else if (bundles_.UnloadIfUnused(name, unloadAllResource) && unloadAllResource) {
            PurgeCaches(name);
        }
    }
}

void ResourceManager::CollectLuaGarbage() {
    if (const Ref<LuaManager> lua = GetLuaManager()) lua->LuaGC();
}

// Checks the flags in the order Release uses them. Release raises the second right after dropping
// the first, with no wait between, so a waiter cannot slip through.
Task ResourceManager::IsGCEnd() {
    while (isUnloading_) co_await EndOfFrame();
    while (isCollecting_) co_await EndOfFrame();
}

Task ResourceManager::IsLoadingAsset() {
    // Goes over a copy, because inFlight_ changes during the waits; operations added later are not
    // waited for.
    for (const std::shared_ptr<Operation>& operation : std::vector(inFlight_)) {
        while (!operation->IsDone()) co_await EndOfFrame();
    }
}

void ResourceManager::TrackOperation(std::shared_ptr<Operation> operation) {
    inFlight_.push_back(std::move(operation));
}

}  // namespace helvon
