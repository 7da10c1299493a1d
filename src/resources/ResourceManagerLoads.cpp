/*
 * Queues asset requests per bundle and answers each with the assets it named. Enqueue files a
 * request under the bundle's full name, and the first one in an empty list starts OnLoadAsset.
 * That task loads the bundle, takes the whole list and reads the assets one after another through
 * LoadOne. The reference counts added here keep the bundle loaded until its users release it.
 */
#include "engine/audio/AudioClip.h"
#include "engine/scene/Time.h"
#include "resources/ResourceManager.h"
#include "updater/DataFolder.h"

namespace helvon {
namespace {

void LogMissingAsset(std::string_view prefix, const std::string& abName, const std::string& assetName) {
    Log::Error("{}资源加载错误 ab：{}，不存在资源：{}，时间：{}", prefix, abName, assetName, Time::GameTime());
}

}  // namespace

void ResourceManager::LoadPrefab(const std::string& abName, const std::string& assetName, AssetsCallback callback) {
    LoadAsset<SceneObject>(abName, {assetName}, std::move(callback));
}

void ResourceManager::LoadPrefab(const std::string& abName, const std::vector<std::string>& assetNames,
                                 AssetsCallback callback) {
    LoadAsset<SceneObject>(abName, assetNames, std::move(callback));
}

void ResourceManager::LoadPrefab(const std::vector<std::string>& abNames, const std::vector<std::string>& assetNames,
                                 AssetsCallback callback) {
    if (abNames.size() != assetNames.size()) return Log::Error("LoadPrefab:长度不一致");
    // The collector is copied into each request, so the list is shared through a pointer. Copies
    // stand in order of arrival, and the callback runs when their number reaches the number of
    // bundles; a nil asset adds none, so the callback then does not run.
    const auto collect = [copies = std::make_shared<Value::List>(), wanted = abNames.size(),
                          callback = std::move(callback)](const Value::List& assets) {
        if (assets.front().IsNil()) return;
        const Ref<SceneObject> copy = Unbox<Ref<SceneObject>>(assets.front())->Instantiate();
        copy->GetTransform().SetLocalPosition({});
        copy->SetActive(true);
        copies->push_back(Box(copy));
        if (copies->size() == wanted && callback) callback(*copies);
    };
    for (size_t i = 0; i < abNames.size(); ++i) LoadPrefab(abNames[i], assetNames[i], collect);
}

void ResourceManager::LoadAudioClip(const std::string& abName, const std::string& assetName, AssetsCallback callback) {
    LoadAsset<AudioClip>(abName, {assetName}, std::move(callback));
}

void ResourceManager::LoadMoreAssetBundle(const std::vector<std::string>& abNames, std::function<void()> done) {
    // All tasks count down one shared number. With three names that resolve it goes from 3 to 0,
    // and done runs at 0 whether or not the bundles could be read.
    const auto countOne = [left = std::make_shared<size_t>(abNames.size()), done = std::move(done)] {
        if (--*left == 0 && done) done();
    };
    for (const std::string& abName : abNames) {
        if (const auto fullName = bundles_.Resolve(abName)) StartTask(Preload(*fullName, countOne));
    }
}

Task ResourceManager::Preload(std::string fullName, std::function<void()> done) {
    if (!bundles_.GetLoaded(fullName)) co_await LoadBundle(fullName);
    done();
}

Task ResourceManager::LoadBundle(std::string fullName) {
    if (IsNeedWaitGC()) co_await IsGCEnd();
    // Looked up after the wait, since a release pass may have unloaded the bundle meanwhile.
    const auto info = bundles_.GetLoaded(fullName);
    if (!info || !info->m_AssetBundle) co_await bundles_.Load(fullName);
}

void ResourceManager::Enqueue(const std::string& abName, LoadAssetRequest request) {
    const std::optional<std::string> fullName = bundles_.Resolve(abName);
    if (!fullName) return;
    std::vector<LoadAssetRequest>& waiting = requests_[*fullName];
    waiting.push_back(std::move(request));
    // Size 1 means that no task serves this list yet; later requests join the list which that task
    // will take.
    if (waiting.size() == 1) StartTask(OnLoadAsset(*fullName));
}

Task ResourceManager::OnLoadAsset(std::string abName) {
    co_await LoadBundle(abName);
    const std::shared_ptr<AssetBundleInfo> info = bundles_.GetLoaded(abName);
    if (!info || !info->m_AssetBundle) {
        // Removing the list lets a later request start a new task; left in place, its size would
        // go past 1 and none would start.
        requests_.erase(abName);
        Log::Error("OnLoadAsset--->>>{}", abName);
        co_return;
    }
    // Another task may have dropped the list while this one waited.
    auto waiting = requests_.extract(abName);
    if (!waiting) {
        Log::Error("OnLoadAsset m_LoadRequests--->>>{}", abName);
        co_return;
    }
    const std::vector<LoadAssetRequest> requests = std::move(waiting.mapped());

    // Counted before the first asset is awaited, so that a release pass during the reads finds the
    // bundle in use.
    info->m_ReferencedCount += Count(requests);
    for (const LoadAssetRequest& request : requests) {
        Value::List assets;
        for (const std::string& assetName : request.assetNames) {
            assets.push_back(co_await LoadOne(abName, info, assetName, request.assetType, Count(requests)));
        }
        if (request.callback) Guard([&] { request.callback(assets); }, [&] { return abName; });
    }
}

TaskOf<Value> ResourceManager::LoadOne(std::string abName, std::shared_ptr<AssetBundleInfo> info, std::string assetName,
                                       const Type* assetType, int requestCount) {
    if (!info->m_AssetBundle || !info->m_AssetBundle->Contains(assetName)) {
        LogMissingAsset("!ab.Contains(assetPath)", abName, assetName);
        // A nil value keeps its place in the list, so that results still line up with assetNames.
        co_return Value();
    }
    const std::shared_ptr<AssetRequest> load = info->m_AssetBundle->LoadAsync(assetName, *assetType);
    // Release and Close wait for tracked operations before they unload anything.
    TrackOperation(load);
    co_await Done(load);
    if (load->asset.IsNil()) {
        info->m_ReferencedCount -= requestCount;
        LogMissingAsset("", abName, assetName);
        if (!load->Failure().empty()) DataFolder::Current().FetchAgainIfChanged(abName);
    }
    co_return load->asset;
}

}  // namespace helvon
