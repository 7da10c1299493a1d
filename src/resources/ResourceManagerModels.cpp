/*
 * Loads characters, effects and cameras as ready copies, kept in one cache per kind. The load
 * calls fill a CachedLoad and pass it to RunCachedLoad, which requests the names that the cache
 * lacks, stores a copy of each arriving prefab and calls AnswerCachedLoad after the last. That
 * method gathers the copies from the cache and hands them to the answer function. Callers
 * therefore share objects: a second load of a name still in the cache gets the same copy.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "presentation/battle/RoleBehaviour.h"
#include "presentation/camera/CameraFlow.h"
#include "presentation/navigation/NavBehaviour.h"
#include "resources/ResourceManager.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

constexpr const char* kEffectBundle = "effect";
constexpr const char* kCameraFolder = "camera/";
constexpr const char* kRoleFolder = "role/";
// In seconds. Going past it only writes a log line; the load goes on.
constexpr float kLoadModelTimeOut = 5;
const Vector3 kOutOfSight{1000, 1000, 1000};

Value::List Boxed(const std::vector<Ref<SceneObject>>& copies) {
    Value::List list;
    for (const Ref<SceneObject>& copy : copies) list.push_back(Box(copy));
    return list;
}

}  // namespace

// One load of characters, effects or cameras, kept for as long as it runs.
struct ResourceManager::CachedLoad {
    bool isCamera = false;
    bool isRole = false;
    // Main-scene characters: 1 the player's own, 2 the others; 0 otherwise.
    int mainScene = 0;
    Vector3 rolePosition;  // Where a stored character copy stands.
    ResBuff* cache = nullptr;
    std::vector<std::string> names;  // As asked for, repeats and all.
    // The names that the cache lacked at the start; the answer goes out when arrived reaches its
    // size.
    std::vector<std::string> toLoad;
    size_t arrived = 0;
    float startTime = 0;
    std::function<void(const std::vector<Ref<SceneObject>>&, bool isAtOnce)> answer;

    // A character or camera has a bundle of its own, such as role/knight for knight, while all
    // effects share one.
    std::string BundleOf(const std::string& name) const {
        return isCamera ? kCameraFolder + name : isRole ? kRoleFolder + name : kEffectBundle;
    }
};

namespace {

// Puts a character of the main scene on the navigation mesh; the player's own also gets the follow camera.
void SetUpMainSceneRole(SceneObject& role, bool isMine) {
    // The copy comes from the cache and may have been set up before, so existing components are
    // reused and switched on again.
    const Ref<NavMeshAgent> agent = role.GetOrAddComponent<NavMeshAgent>();
    agent->SetEnabled(true);
    agent->speed = 35;
    agent->angularSpeed = 360;
    agent->acceleration = 100;
    // Null for other characters, and also when there is no main camera; the follow component is
    // then left out.
    const Ref<Camera> camera = isMine ? Camera::Main() : nullptr;
    if (camera) {
        const Ref<CameraFlow> flow = camera->GetObject().GetOrAddComponent<CameraFlow>();
        flow->SetEnabled(true);
        flow->target = &role.GetTransform();
        flow->targetObject = &role.GetTransform();
    }
    const Ref<NavBehaviour> nav = role.GetOrAddComponent<NavBehaviour>();
    nav->SetEnabled(true);
    nav->agent = agent;
    nav->ani = role.GetComponent<Animation>();
    // Only the player's own character casts taps through a camera.
    nav->sceneCamera = camera;
    if (isMine) nav->isMainRole = true;
}

}  // namespace

// A real object named "null", not a null reference; it takes the place of an effect that could not
// be loaded.
Ref<SceneObject> ResourceManager::CreateNullObject() {
    return SceneObject::Create("null");
}

void ResourceManager::RunCachedLoad(std::shared_ptr<CachedLoad> load) {
    if (load->isCamera) {
        for (size_t i = 0; i < load->names.size(); ++i) {
            if (load->names[i].empty()) Log::Error("第{}模型名字为空，请检查！！！", i);
        }
    }
    for (const std::string& name : Util::StringArrayTrim(load->names)) {
        if (!load->cache->HaveRes(name)) load->toLoad.push_back(name);
    }
    // The answer runs inside the caller's own call here, so a caller must be ready for it before
    // it asks.
    if (load->toLoad.empty()) return AnswerCachedLoad(*load, true);
    load->startTime = Time::RealtimeSinceStartup();
    const Ref<ResourceManager> self = this;
    // Each entry of toLoad must arrive once, also when it fails. The list is complete before the
    // loop starts, so an early arrival cannot end the load too soon: with three entries, one of
    // them empty, the empty one arrives without a request and the answer still waits for the count
    // of 3.
    const auto arrive = [self, load] {
        if (++load->arrived == load->toLoad.size() && self) self->AnswerCachedLoad(*load, false);
    };
    for (size_t i = 0; i < load->toLoad.size(); ++i) {
        const std::string name = load->toLoad[i];
        if (name.empty()) {
            // Here i counts from 0 within toLoad, so it can differ from the position in the names
            // asked for.
            if (load->isRole) Log::Error("第{}模型名字为空，请检查！！！", i);
            if (!load->isCamera && !load->isRole) Log::Error("光效名字为空，请检查");
            arrive();
            continue;
        }
        LoadPrefab(load->BundleOf(name), name, [self, load, name, index = i, arrive](const Value::List& assets) {
            if (!self) return;
            if (assets.empty() || assets.front().IsNil()) {
                if (load->isCamera) Log::Error("Camera加载错误{}", name);
                if (load->isRole) Log::Error("模型加载错误{}", name);
                return arrive();
            }
            const Ref<SceneObject> original = Unbox<Ref<SceneObject>>(assets.front());
            // The copy is stored under the prefab's own name, while AnswerCachedLoad looks up the
            // name asked for, so the two must be equal.
            const std::string key = original->Name();
            // An overlapping load may have stored this name already; its copy is kept and no
            // second one is made.
            if (!load->cache->HaveRes(key)) {
                const Ref<SceneObject> copy = original->Instantiate();
                if (!load->isCamera)
                    copy->GetTransform().SetLocalPosition(load->isRole ? load->rolePosition : kOutOfSight);
                load->cache->AddRes(key, copy, nullptr, load->BundleOf(name));
            }
            if (load->isCamera) {
                // Gives back the reference that the request counted. With false the caches are not
                // purged, so the copy stays.
                self->UnloadAssetBundle(load->BundleOf(name), false);
                // Real time since the requests began: with a start at 12.0, a camera arriving at
                // 17.5 took 5.5 and is logged.
                if (Time::RealtimeSinceStartup() - load->startTime > kLoadModelTimeOut) {
                    std::string all;
                    for (const std::string& each : load->toLoad) all += each;
                    Log::Error("加载镜头超时,当前第{}个，所有镜头名字为：{}", index, all);
                }
            }
            arrive();
            // Comes after arrive, so the bundle is still counted if the answer runs there. The
            // answer is the caller's code and may end the manager, hence the second test of self.
            if (load->isRole && self) self->UnloadAssetBundle(load->BundleOf(name), false);
        });
    }
}

// Goes by names, not toLoad, so order and repeats are as asked. A missing character or camera is
// left out, while a missing effect gets a placeholder: for a, b, c without b, characters give two
// entries and effects three.
void ResourceManager::AnswerCachedLoad(const CachedLoad& load, bool isAtOnce) {
    std::vector<Ref<SceneObject>> copies;
    for (const std::string& name : load.names) {
        const Ref<SceneObject> copy = load.cache->HaveRes(name) ? load.cache->GetRes(name) : nullptr;
        if (copy) {
            if (load.mainScene != 0) {
                SetUpMainSceneRole(*copy, load.mainScene == 1);
            } else if (load.isRole) {
                copy->GetOrAddComponent<RoleBehaviour>();
            }
            copies.push_back(copy);
        } else if (load.isRole) {
            const char* what = load.mainScene == 1   ? "Scene My Role"
                               : load.mainScene == 2 ? "Scene Other Role"
                                                     : "Role";
            Log::Error("Load {} Fail Name = {}", what, name);
        } else if (load.isCamera) {
            Log::Error("{}{}", isAtOnce ? "缓存中获取Camera失败：" : "Load Camera Fail Name = ", name);
        } else {
            Log::Error("Load Effect Fail Name = {}", name);
            copies.push_back(CreateNullObject());
        }
    }
    load.answer(copies, isAtOnce);
}

void ResourceManager::LoadEffect(const std::vector<std::string>& effectNames, CopiesCallback func) {
    auto load = std::make_shared<CachedLoad>();
    load->cache = &mEffectBuff;
    load->names = effectNames;
    load->answer = [func = std::move(func)](const std::vector<Ref<SceneObject>>& copies, bool) {
        if (func) func(copies);
    };
    RunCachedLoad(load);
}

// Lua gets a list with one entry, whether or not the effect was found.
void ResourceManager::LoadEffect(const std::string& effectName, LuaFunction fun) {
    LoadEffect(std::vector{effectName},
               [fun = std::move(fun)](const std::vector<Ref<SceneObject>>& copies) { fun.Call(Boxed(copies)); });
}

void ResourceManager::LoadEffect(const std::vector<std::string>& effectNames, LuaFunction fun) {
    LoadEffect(effectNames, [fun = std::move(fun), effectNames](const std::vector<Ref<SceneObject>>& copies) {
        fun.Call(Boxed(copies), effectNames, static_cast<int>(effectNames.size()));
    });
}

void ResourceManager::LoadRole(const std::vector<std::string>& roleNames, CopiesCallback func) {
    auto load = std::make_shared<CachedLoad>();
    load->isRole = true;
    // Applies only to copies made by this load; those already cached are not moved.
    load->rolePosition = kOutOfSight;
    load->cache = &mRoleBuff;
    load->names = roleNames;
    load->answer = [func = std::move(func)](const std::vector<Ref<SceneObject>>& copies, bool) {
        if (func) func(copies);
    };
    RunCachedLoad(load);
}

void ResourceManager::LoadRole(const std::vector<std::string>& roleNames, LuaFunction func) {
    auto load = std::make_shared<CachedLoad>();
    load->isRole = true;
    // rolePosition keeps its default here, so new copies are not sent to kOutOfSight.
    load->cache = &mRoleBuff;
    load->names = roleNames;
    load->answer = [func = std::move(func), roleNames](const std::vector<Ref<SceneObject>>& copies, bool) {
        func.Call(Boxed(copies), roleNames, static_cast<int>(roleNames.size()));
    };
    RunCachedLoad(load);
}

void ResourceManager::LoadMainSceneRole(const std::vector<std::string>& roleNames,
                                        const std::vector<std::string>& param, LuaFunction func, bool isMine) {
    auto load = std::make_shared<CachedLoad>();
    load->isRole = true;
    load->mainScene = isMine ? 1 : 2;
    load->cache = &mRoleBuff;
    load->names = roleNames;
    load->answer = [func = std::move(func), roleNames, param](const std::vector<Ref<SceneObject>>& copies, bool) {
        func.Call(Boxed(copies), roleNames, static_cast<int>(roleNames.size()), param);
    };
    RunCachedLoad(load);
}

void ResourceManager::LoadMainSceneMyRole(const std::vector<std::string>& roleNames,
                                          const std::vector<std::string>& param, LuaFunction func) {
    LoadMainSceneRole(roleNames, param, std::move(func), true);
}

void ResourceManager::LoadMainSceneOtherRole(const std::vector<std::string>& roleNames,
                                             const std::vector<std::string>& param, LuaFunction func) {
    LoadMainSceneRole(roleNames, param, std::move(func), false);
}

void ResourceManager::LoadCamera(const std::vector<std::string>& cameraNames, CopiesCallback func) {
    auto load = std::make_shared<CachedLoad>();
    load->isCamera = true;
    load->cache = &mCameraBuff;
    load->names = cameraNames;
    load->answer = [func = std::move(func)](const std::vector<Ref<SceneObject>>& copies, bool) {
        if (func) func(copies);
    };
    RunCachedLoad(load);
}

void ResourceManager::LoadCamera(const std::vector<std::string>& cameraNames, LuaFunction func) {
    auto load = std::make_shared<CachedLoad>();
    load->isCamera = true;
    load->cache = &mCameraBuff;
    load->names = cameraNames;
    load->answer = [func = std::move(func), cameraNames](const std::vector<Ref<SceneObject>>& copies, bool isAtOnce) {
        // Lua gets the names and their count only when nothing had to be loaded; after a real load
        // it gets the copies alone.
        if (isAtOnce) {
            func.Call(Boxed(copies), cameraNames, static_cast<int>(cameraNames.size()));
        } else {
            func.Call(Boxed(copies));
        }
    };
    RunCachedLoad(load);
}

void ResourceManager::LoadCameraToRole(const std::string& cameraName, Ref<SceneObject> role, const std::string& path,
                                       LuaFunction luaFunc) {
    LoadCamera(std::vector{cameraName}, [role, path, luaFunc](const std::vector<Ref<SceneObject>>& copies) {
        if (copies.empty()) return;
        const Ref<SceneObject> camera = copies.front();
        const Ref<Transform> mount = role ? role->GetTransform().Find(path) : nullptr;
        // Without a role or a child at that path, the camera is destroyed and Lua is not called.
        if (!mount) return DestroyImmediate(camera);
        Transform& place = camera->GetTransform();
        place.SetParent(mount, Keep::World);
        // These resets override what Keep::World preserved, so that the camera sits exactly on the
        // mount and turns with it.
        place.SetLocalPosition({});
        place.SetLocalScale(Vector3::One());
        place.SetLocalRotation({});
        luaFunc.Call(camera);
    });
}

}  // namespace helvon
