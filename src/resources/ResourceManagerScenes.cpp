/*
 * Opens and closes scenes by name and reports to Lua afterwards. LoadLevelAdd has the scene's
 * bundle loaded, the scene opened and made active, its logic object passed to Lua and the bundle
 * released. The unload calls pick a scene in different ways and share OnUnloadScene. Both
 * directions keep their operation in m_LoadingLevel while it runs and track it, so that a release
 * pass waits for it.
 */
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "resources/ResourceManager.h"

namespace helvon {
namespace {

constexpr const char* kSceneFolder = "scenes/";
constexpr const char* kLogic = "logic";

Ref<SceneObject> LogicOf(const Scene& scene) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
        if (root->Name() == kLogic) return root;
    }
    return nullptr;
}

}  // namespace

void ResourceManager::LoadLevelAdd(const std::string& sceneName, LuaFunction func, int loadMode) {
    const std::optional<std::string> fullName = bundles_.Resolve(kSceneFolder + sceneName);
    if (!fullName) return;
    // Only 1 adds to the open scenes; any other value, such as 0 or 7, replaces them.
    StartTask(OnLoadLevel(*fullName, sceneName, loadMode == 1 ? LoadMode::Add : LoadMode::Replace, std::move(func)));
}

Task ResourceManager::OnLoadLevel(std::string fullName, std::string sceneName, LoadMode mode, LuaFunction func) {
    const auto loaded = [&] {
        const std::shared_ptr<AssetBundleInfo> info = bundles_.GetLoaded(fullName);
        return info && info->m_AssetBundle;
    };
    // Scene loads do not wait for a release pass, and count no reference of their own.
    if (!loaded()) co_await bundles_.Load(fullName);
    if (!loaded()) {
        // Asset requests waiting for the same bundle are dropped as well; OnLoadAsset handles a
        // list that is gone.
        requests_.erase(fullName);
        Log::Error("OnLoadLevel--->>>{}", fullName);
        co_return;
    }
    const std::shared_ptr<Operation> opening = Scenes::Current().Load(sceneName, mode);
    m_LoadingLevel[sceneName] = opening;
    TrackOperation(opening);
    co_await Done(opening);
    m_LoadingLevel.erase(sceneName);
    Scene* scene = Scenes::Current().Find(sceneName);
    if (scene) {
        Scenes::Current().SetActive(*scene);
    } else {
        Log::Error("LoadLevelAdd:>> the scene {} did not open", sceneName);
    }

    const Ref<SceneObject> logic = scene ? LogicOf(*scene) : nullptr;
    if (!logic) Log::Error("LoadLevelAdd:>> obj == null");
    if (scene) {
        m_CureSceneName = sceneName;
        ++m_CureSceneIndex;
        // logic may be null here; Lua is called whenever the scene opened.
        if (func) func.Call(logic);
    }
    // For a bundle fresh from this load the count goes from 0 to -1, which queues it, and its
    // dependencies lose the reference that Load added.
    UnloadAssetBundle(fullName, false);
}

void ResourceManager::SetLevelSceneActive(const std::string& sceneName) {
    if (Scene* scene = Scenes::Current().Find(sceneName)) Scenes::Current().SetActive(*scene);
}

void ResourceManager::UnLoadCurrentScene(LuaFunction func) {
    StartTask(OnUnloadScene(Scenes::Current().Active().Name(), std::move(func)));
}

void ResourceManager::UnLoadLastScene(LuaFunction func) {
    const std::vector<Scene*> running = Scenes::Current().Running();  // The kept objects come last.
    if (running.size() < 2) return;
    // With town, battle and the kept objects running, the size is 3 and index 1 gives battle.
    StartTask(OnUnloadScene(running[running.size() - 2]->Name(), std::move(func)));
}

void ResourceManager::UnLoadScene(const std::string& sceneName, LuaFunction func) {
    StartTask(OnUnloadScene(sceneName, std::move(func)));
}

Task ResourceManager::OnUnloadScene(std::string sceneName, LuaFunction func) {
    const std::shared_ptr<Operation> closing = Scenes::Current().Unload(sceneName);
    m_LoadingLevel[sceneName] = closing;
    TrackOperation(closing);
    co_await Done(closing);
    m_LoadingLevel.erase(sceneName);
    if (func) func.Call(sceneName);
}

}  // namespace helvon
