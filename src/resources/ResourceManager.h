#pragma once

// The one owner of all downloadable bundles. Loads return at once and call back in a later frame, on the main thread.
// A name that does not resolve or a bundle that cannot be read is logged, and the callback never comes; an asset that
// is missing is logged and arrives as nil. Every request counts a reference on its bundle (see BundleTable), which
// UnloadAssetBundle gives back.
//
// ResourceManager.cpp holds the manifest and what Lua sees, ResourceManagerLoads.cpp the request queue,
// ResourceManagerRelease.cpp the release passes, ResourceManagerCaches.cpp the caches, shared templates and sprites,
// ResourceManagerModels.cpp the loads of characters, effects and cameras, and ResourceManagerScenes.cpp the scenes.

#include <unordered_map>

#include "engine/scene/Scenes.h"
#include "resources/bundles/BundleTable.h"
#include "resources/bundles/LoadAssetRequest.h"
#include "resources/caches/ResBuff.h"
#include "resources/caches/ResSpriteBuff.h"
#include "script/LuaFunction.h"
#include "shell/facade/Base.h"

namespace helvon {

class Sprite;

// A shared template that interface tools copy, such as "clickscreenclose".
struct CommonPrefabData {
    std::string abName;
    std::string assetName;
    Ref<SceneObject> asset;
};

struct LoadSpriteData {
    std::string abName;
    std::string textureName;
    std::function<void(const std::vector<std::shared_ptr<Sprite>>&)> func;
};

struct LoadSpriteReturnData {
    std::string textureName;
    std::shared_ptr<Sprite> sprite;
};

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

    // The caches. New limits hold from the next trim; one below zero keeps nothing.
    void SetResBuffMaxCount(int roleMax, int effectMax, int spriteMax, int cameraMax);
    ResBuff& RoleBuff() { return mRoleBuff; }
    ResBuff& EffectBuff() { return mEffectBuff; }
    ResSpriteBuff& SpriteBuff() { return mSpriteBuff; }

    void AddCommonPrefabData(const std::string& abName, const std::string& assetName);
    // Calls back once every registered template has loaded; at once when none is registered.
    void LoadCommonPrefabs(std::function<void()> luaFunc);
    Ref<SceneObject> GetCommonPrefab(const std::string& name) const;
    void ClearCommonPrefab();

    // Sprites, each bundle and asset name a pair. These keep their references on the sprite bundles.
    using SpritesCallback = std::function<void(const std::vector<std::shared_ptr<Sprite>>&)>;
    using SpriteCallback = std::function<void(const LoadSpriteReturnData&)>;
    void LoadSprite(const std::string& abName, const std::string& assetName, SpritesCallback func);
    void LoadSprite(const std::vector<std::string>& abNames, const std::vector<std::string>& assetNames,
                    SpritesCallback func);
    void LoadSpriteOneByOne(const std::vector<std::string>& abNames, const std::vector<std::string>& assetNames,
                            SpriteCallback func);
    // Served after the updates of this frame, together with the other requests of the frame.
    void AddSpriteLoadQueue(const std::string& abName, const std::string& assetName, SpritesCallback func);
    void LoadSpriteNew(const std::vector<LoadSpriteData>& datas);
    // Seconds of silence after which a web image fails, as the client's other downloads do.
    static constexpr double kWebImageTimeout = 10;
    // Whole-texture sprites, made anew for each call.
    void LoadWWWSprite(const std::string& url, std::function<void(std::shared_ptr<Sprite>)> func,
                       std::function<void(std::shared_ptr<Sprite>)> luaFunc);

    // Characters (each copy with a RoleBehaviour), effects and cameras: each template loads once, the cache keeps a
    // copy, and every answer is made of fresh copies in the order of the names asked for (ResourceManagerModels.cpp).
    // The copies belong to the caller.
    using CopiesCallback = std::function<void(const std::vector<Ref<SceneObject>>&)>;
    void LoadRole(const std::vector<std::string>& roleNames, CopiesCallback func);
    void LoadRole(const std::vector<std::string>& roleNames, LuaFunction func);
    // Characters of the main scene, on the navigation mesh; `param` goes back to `func` untouched.
    void LoadMainSceneMyRole(const std::vector<std::string>& roleNames, const std::vector<std::string>& param,
                             LuaFunction func);
    void LoadMainSceneOtherRole(const std::vector<std::string>& roleNames, const std::vector<std::string>& param,
                                LuaFunction func);
    void LoadEffect(const std::vector<std::string>& effectNames, CopiesCallback func);
    void LoadEffect(const std::string& effectName, LuaFunction fun);
    void LoadEffect(const std::vector<std::string>& effectNames, LuaFunction fun);
    void LoadCamera(const std::vector<std::string>& cameraNames, CopiesCallback func);
    void LoadCamera(const std::vector<std::string>& cameraNames, LuaFunction func);
    void LoadCameraToRole(const std::string& cameraName, Ref<SceneObject> role, const std::string& path,
                          LuaFunction luaFunc);
    // An empty object named "null", in place of an effect that could not be had.
    static Ref<SceneObject> CreateNullObject();

    // Scenes from the bundles "scenes/" + name (ResourceManagerScenes.cpp). A load mode of 1 adds the scene to the
    // open ones, any other replaces them; `func` gets the scene's root object "logic".
    void LoadLevelAdd(const std::string& sceneName, LuaFunction func, int loadMode = 0);
    void SetLevelSceneActive(const std::string& sceneName);
    void UnLoadCurrentScene(LuaFunction func);
    void UnLoadLastScene(LuaFunction func);
    void UnLoadScene(const std::string& sceneName, LuaFunction func);
    const std::string& GetCurSceneName() const { return m_CureSceneName; }
    int GetCurSceneIndex() const { return m_CureSceneIndex; }

    bool IsNeedWaitGC() const { return isUnloading_ || sweep_; }
    Task IsGCEnd();
    // Ends when the operations that are in flight now are done.
    Task IsLoadingAsset();
    // Makes the passes wait for an asset load or a scene operation.
    void TrackOperation(std::shared_ptr<Operation> operation);

    float gcTimeTick = 0;  // The Lua game's own.

private:
    REFLECTED(ResourceManager);

    void OnUpdate() override;
    void OnLateUpdate() override;
    void TrimCaches();
    void EmptyCaches();
    void PurgeCaches(const std::string& fullName);
    Task LoadWebSprite(std::string url, std::function<void(std::shared_ptr<Sprite>)> func,
                       std::function<void(std::shared_ptr<Sprite>)> luaFunc);

    struct CachedLoad;
    void RunCachedLoad(std::shared_ptr<CachedLoad> load);
    void LoadMainSceneRole(const std::vector<std::string>& roleNames, const std::vector<std::string>& param,
                           LuaFunction func, bool isMine);
    void AnswerCachedLoad(const CachedLoad& load, bool isAtOnce);

    Task OnLoadLevel(std::string fullName, std::string sceneName, LoadMode mode, LuaFunction func);
    Task OnUnloadScene(std::string sceneName, LuaFunction func);

    void Enqueue(const std::string& abName, LoadAssetRequest request);
    Task OnLoadAsset(std::string abName);
    // `requestCount` is how many requests are being served together.
    TaskOf<Value> LoadOne(std::string abName, std::shared_ptr<AssetBundleInfo> info, std::string assetName,
                          const Type* assetType, int requestCount);
    Task Preload(std::string fullName, std::function<void()> done);

    void UnloadQueued();
    void CollectLuaGarbage();

    BundleTable bundles_;
    // A bundle has a list for as long as one task is loading it for those requests.
    std::unordered_map<std::string, std::vector<LoadAssetRequest>> requests_;
    std::vector<std::shared_ptr<Operation>> inFlight_;
    std::unordered_map<std::string, std::shared_ptr<Operation>> m_LoadingLevel;
    std::string m_CureSceneName;
    int m_CureSceneIndex = 0;

    bool isUnloading_ = false;
    bool isCollecting_ = false;
    std::shared_ptr<Operation> sweep_;  // Of the latest release pass.
    std::function<void()> afterSweep_;

    ResBuff mRoleBuff{0, [this](const std::string& abName) { UnloadAssetBundle(abName, false); }};
    ResBuff mEffectBuff{40, [this](const std::string& abName) { UnloadAssetBundle(abName, false); }};
    ResSpriteBuff mSpriteBuff{1000};
    ResBuff mCameraBuff{0, [this](const std::string& abName) { UnloadAssetBundle(abName, false); }};
    std::vector<CommonPrefabData> mTotalCommonPrefabs;
    std::vector<LoadSpriteData> mWaitingSpriQueue;
    int mCountingFrame = 0;
};

}  // namespace helvon
