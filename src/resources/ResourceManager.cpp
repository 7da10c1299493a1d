/*
 * Takes in the bundle manifest at start-up and registers the resource manager and its data types
 * for Lua. Initialize has to succeed before other bundles are requested, since it hands the
 * manifest to the bundle table. The registrations fix the names, overloads and default arguments
 * that Lua scripts use, so renaming a string here breaks the scripts that call it.
 */
#include "resources/ResourceManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "script/StepFunction.h"

namespace helvon {

void ResourceManager::Initialize(const std::string& manifestName, std::function<void()> initOK) {
    LoadAsset<BundleManifest>(manifestName, {BundleManifest::kAssetName},
                              [this, initOK = std::move(initOK)](const Value::List& assets) {
                                  // A manifest that did not load arrives as nil, and the start-up
                                  // then stops here without calling back.
                                  if (assets.front().IsNil()) return;
                                  // Set before initOK runs, because that callback may request
                                  // bundles at once.
                                  bundles_.SetManifest(Unbox<std::shared_ptr<BundleManifest>>(assets.front()));
                                  if (initOK) initOK();
                              });
}

// Lua can build these entries and put them into mTotalCommonPrefabs itself. That skips the
// lower-casing in AddCommonPrefabData, so assetName must already be lower case or GetCommonPrefab
// will not find it.
REFLECT(CommonPrefabData) {
    type.exported("Helvon")
        .constructor<>()
        .field("abName", &CommonPrefabData::abName, Lua)
        .field("assetName", &CommonPrefabData::assetName, Lua)
        .field("asset", &CommonPrefabData::asset, Lua);
}

REFLECT(LoadSpriteData) {
    type.exported("Helvon")
        .constructor<>()
        .field("abName", &LoadSpriteData::abName, Lua)
        .field("textureName", &LoadSpriteData::textureName, Lua)
        .field("func", &LoadSpriteData::func, Lua);
}

// No constructor is registered, unlike for the two types above: Lua receives these as answers and
// does not build them.
REFLECT(LoadSpriteReturnData) {
    type.exported("Helvon")
        .field("textureName", &LoadSpriteReturnData::textureName, Lua)
        .field("sprite", &LoadSpriteReturnData::sprite, Lua);
}

REFLECT(ResourceManager, Manager) {
    using Self = ResourceManager;
    using Name = const std::string&;
    using Names = const std::vector<std::string>&;
    // The two bundle properties read and write members of the private table. Their getters return
    // the container by value, so changing the result leaves the table as it was; only assigning
    // the property replaces the table's container.
    type.exported("Helvon")
        .property(
            "m_LoadedAssetBundles", [](Self& self) { return self.bundles_.loaded; },
            [](Self& self, decltype(BundleTable::loaded) loaded) { self.bundles_.loaded = std::move(loaded); }, Lua)
        .property(
            "m_UnloadAssetBundle", [](Self& self) { return self.bundles_.unloadQueue; },
            [](Self& self, decltype(BundleTable::unloadQueue) queue) { self.bundles_.unloadQueue = std::move(queue); },
            Lua)
        .field("mTotalCommonPrefabs", &Self::mTotalCommonPrefabs, Lua)
        .field("gcTimeTick", &Self::gcTimeTick, Lua)
        .method("Initialize", &Self::Initialize, Lua)
        .method("GetRealAssetPath", &Self::GetRealAssetPath, Lua);

    // LoadPrefab has three overloads under one Lua name. Each entry spells out its parameter
    // types, since the bare member name would be ambiguous.
    type.method("LoadPrefab", Overload<Name, Name, AssetsCallback>(&Self::LoadPrefab), Lua)
        .method("LoadPrefab", Overload<Name, Names, AssetsCallback>(&Self::LoadPrefab), Lua)
        .method("LoadPrefab", Overload<Names, Names, AssetsCallback>(&Self::LoadPrefab), Lua)
        .method("LoadAudioClip", &Self::LoadAudioClip, Lua)
        .method("LoadMoreAssetBundle", &Self::LoadMoreAssetBundle, Lua)
        .method("SetDontDestroyOnLoad", &Self::SetDontDestroyOnLoad, Lua);

    // LoadRole, LoadEffect and LoadCamera also have overloads for C++ callbacks; the casts pick
    // the ones that take a LuaFunction. A default argument is not part of a member pointer's type,
    // so LoadLevelAdd's load mode of 0 is repeated through defaults and must be kept equal to the
    // header.
    type.method("SetResBuffMaxCount", &Self::SetResBuffMaxCount, Lua)
        .method("AddCommonPrefabData", &Self::AddCommonPrefabData, Lua)
        .method("LoadCommonPrefabs", &Self::LoadCommonPrefabs, Lua)
        .method("GetCommonPrefab", &Self::GetCommonPrefab, Lua)
        .method("ClearCommonPrefab", &Self::ClearCommonPrefab, Lua)
        .method("LoadSprite", Overload<Name, Name, Self::SpritesCallback>(&Self::LoadSprite), Lua)
        .method("LoadSprite", Overload<Names, Names, Self::SpritesCallback>(&Self::LoadSprite), Lua)
        .method("LoadSpriteOneByOne", &Self::LoadSpriteOneByOne, Lua)
        .method("AddSpriteLoadQueue", &Self::AddSpriteLoadQueue, Lua)
        .method("LoadSpriteNew", &Self::LoadSpriteNew, Lua)
        .method("LoadWWWSprite", &Self::LoadWWWSprite, Lua)
        .method("LoadRole", static_cast<void (Self::*)(Names, LuaFunction)>(&Self::LoadRole), Lua)
        .method("LoadEffect", static_cast<void (Self::*)(Name, LuaFunction)>(&Self::LoadEffect), Lua)
        .method("LoadEffect", static_cast<void (Self::*)(Names, LuaFunction)>(&Self::LoadEffect), Lua)
        .method("LoadLevelAdd", &Self::LoadLevelAdd, Lua)
        .defaults(0)
        .method("SetLevelSceneActive", &Self::SetLevelSceneActive, Lua)
        .method("UnLoadCurrentScene", &Self::UnLoadCurrentScene, Lua)
        .method("UnLoadLastScene", &Self::UnLoadLastScene, Lua)
        .method("UnLoadScene", &Self::UnLoadScene, Lua)
        .method("GetCurSceneName", &Self::GetCurSceneName, Lua)
        .method("GetCurSceneIndex", &Self::GetCurSceneIndex, Lua)
        .method("LoadMainSceneMyRole", &Self::LoadMainSceneMyRole, Lua)
        .method("LoadMainSceneOtherRole", &Self::LoadMainSceneOtherRole, Lua)
        .method("LoadCamera", static_cast<void (Self::*)(Names, LuaFunction)>(&Self::LoadCamera), Lua)
        .method("LoadCameraToRole", &Self::LoadCameraToRole, Lua);

    // The nil default stands for UnloadResource's empty callback. Release, Close, IsGCEnd and
    // IsLoadingAsset return a Task, so they go through StepFunction::On together with the manager
    // instead of being registered as plain methods.
    type.method("UnloadAssetBundle", &Self::UnloadAssetBundle, Lua)
        .method("UnloadResource", &Self::UnloadResource, Lua)
        .defaults(Value())
        .method("IsNeedWaitGC", &Self::IsNeedWaitGC, Lua)
        .extension(
            "TestUnloadResource", [](Self&) {}, Lua)
        .extension(
            "Release", [](Self& self) { return StepFunction::On(self, self.Release()); }, Lua)
        .extension(
            "Close", [](Self& self) { return StepFunction::On(self, self.Close()); }, Lua)
        .extension(
            "IsGCEnd", [](Self& self) { return StepFunction::On(self, self.IsGCEnd()); }, Lua)
        .extension("IsLoadingAsset", [](Self& self) { return StepFunction::On(self, self.IsLoadingAsset()); }, Lua);
}

}  // namespace helvon
