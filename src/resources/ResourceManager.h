#pragma once

// The one owner of all downloadable bundles. Loads return at once and call back in a later frame, on the main thread.
// A name that does not resolve or a bundle that cannot be read is logged, and the callback never comes; an asset that
// is missing is logged and arrives as nil. Every request counts a reference on its bundle (see BundleTable), which
// UnloadAssetBundle gives back.
//
// ResourceManager.cpp holds the manifest and what Lua sees, ResourceManagerLoads.cpp the request queue, and
// ResourceManagerRelease.cpp the release passes.

#include <unordered_map>

#include "engine/core/Event.h"
#include "resources/bundles/BundleTable.h"
#include "resources/bundles/LoadAssetRequest.h"
#include "shell/facade/Base.h"

namespace helvon {

class ResourceManager : public Manager {
public:
    // Loads the bundle manifest. No other bundle may be asked for before `initOK`, which a failure does not call.
    void Initialize(const std::string& manifestName, std::function<void()> initOK);
    std::optional<std::string> GetRealAssetPath(const std::string& abName) const { return bundles_.Resolve(abName); }
    BundleTable& Bundles() { return bundles_; }

    // T is a class of assets, or SceneObject for templates.
    template <class T>
    void LoadAsset(const std::string& abName, std::vector<std::string> assetNames, AssetsCallback callback) {
        Enqueue(abName, {&TypeOf<T>(), std::move(assetNames), std::move(callback)});
    }
    void LoadPrefab(const std::string& abName, const std::string& assetName, AssetsCallback callback);
    void LoadPrefab(const std::string& abName, const std::vector<std::string>& assetNames, AssetsCallback callback);
    // Calls back once, with a copy of each template, in the order in which they arrived.
    void LoadPrefab(const std::vector<std::string>& abNames, const std::vector<std::string>& assetNames,
                    AssetsCallback callback);
    void LoadAudioClip(const std::string& abName, const std::string& assetName, AssetsCallback callback);
    // Loads whole bundles and counts no reference on them.
    void LoadMoreAssetBundle(const std::vector<std::string>& abNames, std::function<void()> done);
    // The same for one bundle by its full name. Ask Bundles().GetLoaded whether it could be read.
    Task LoadBundle(std::string fullName);
    void SetDontDestroyOnLoad(SceneNode& node) { node.GetObject().KeepAlive(); }

    // Gives one reference back. With the flag, the bundle's templates and cached copies go with it.
    void UnloadAssetBundle(const std::string& abName, bool unloadAllResource);
    // Starts a release pass. `done` takes the place of one that an earlier pass has not yet called.
    void UnloadResource(std::function<void()> done = {});
    Task Release();
    // The shut-down pass.
    Task Close();

    bool IsNeedWaitGC() const { return isUnloading_ || sweep_; }
    Task IsGCEnd();
    // Ends when the operations that are in flight now are done.
    Task IsLoadingAsset();
    // Makes the passes wait for an asset load or a scene operation.
    void TrackOperation(std::shared_ptr<Operation> operation);

    // For whatever keeps things from bundles. Releases made by these listeners still count in the running pass.
    Event<> trimming;                   // A release pass: drop what is over the limit.
    Event<> closing;                    // The shut-down pass: drop everything.
    Event<const std::string&> purging;  // Drop what came from the bundle of that full name.

    float gcTimeTick = 0;  // The Lua game's own.

private:
    REFLECTED(ResourceManager);

    void OnUpdate() override;

    void Enqueue(const std::string& abName, LoadAssetRequest request);
    Task OnLoadAsset(std::string abName);
    // `requestCount` is how many requests are being served together.
    TaskOf<Value> LoadOne(std::string abName, std::shared_ptr<AssetBundleInfo> info, std::string assetName,
                          const Type* assetType, int requestCount);
    Task Preload(std::string fullName, std::function<void()> done);

    void UnloadQueued();
    static void CollectLuaGarbage();

    BundleTable bundles_;
    // A bundle has a list for as long as one task is loading it for those requests.
    std::unordered_map<std::string, std::vector<LoadAssetRequest>> requests_;
    std::vector<std::shared_ptr<Operation>> inFlight_;

    bool isUnloading_ = false;
    bool isCollecting_ = false;
    std::shared_ptr<Operation> sweep_;  // Of the latest release pass.
    std::function<void()> afterSweep_;
};

}  // namespace helvon
