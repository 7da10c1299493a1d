/*
 * Loads the listed effects when the component is created and hangs them on children of its object.
 * The three parallel lists are zipped into datas, the resource manager loads the names, and Hang
 * matches every loaded effect to an entry, mounts it and finally notifies the object's Lua module.
 * GetObj finds effects by name once they are mounted.
 */
#include "presentation/tweens/AutoLoadEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "resources/ResourceManager.h"
#include "shell/lua/LuaManager.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

// Lookups by name leave out the mark that copying adds.
constexpr const char* kCloneMark = "(Clone)";

}  // namespace

void AutoLoadEffect::OnCreate() {
    // No names or no paths means there is nothing to load, so it ends without an error, and
    // without the finish call.
    if (effectName.empty() || parentPaths.empty()) return;
    // An index ties a name to its path and position, so lists of different lengths are logged and
    // nothing is loaded.
    if (effectName.size() != parentPaths.size() || effectName.size() != poss.size()) {
        Log::Error("自动加载光效脚本参数错误>>>>>>{}", GetObject().Name());
        return;
    }
    datas.clear();
    for (size_t i = 0; i < effectName.size(); ++i) datas.push_back({effectName[i], parentPaths[i], false, poss[i]});
    const Ref<ResourceManager> resources = GetResManager();
    if (!resources) throw Error("AutoLoadEffect on \"{}\" has no resource manager", GetObject().Name());
    // The loader may answer after this component is destroyed; the Ref then reads as empty and the
    // result is dropped.
    const Ref<AutoLoadEffect> self = this;
    resources->LoadEffect(effectName, [self](const std::vector<Ref<SceneObject>>& loaded) {
        if (self) self->Hang(loaded);
    });
}

void AutoLoadEffect::Hang(const std::vector<Ref<SceneObject>>& loaded) {
    const Ref<LuaManager> lua = GetLuaManager();
    for (const Ref<SceneObject>& effect : loaded) {
        if (!effect) continue;
        if (lua) lua->CallFunction("UIDepthTool_SetEffectDepth", {Box(effect)});
        Util::SetObjLayer(effect, "UI");
        // A loaded copy named "glow(Clone)" has to match the entry "glow".
        const std::string name = ReplaceAll(effect->Name(), kCloneMark, "");
        const auto entry = std::find_if(datas.begin(), datas.end(), [&](const AutoLoadEffectData& data) {
            // Skipping used entries lets one effect appear several times: with "glow" listed for
            // two mounts, the first copy takes the first entry and the second copy the next.
            return data.name == name && !data.isUse;
        });
        if (entry == datas.end()) continue;
        entry->isUse = true;
        const Ref<Transform> mount = GetTransform().Find(entry->parent);
        if (!mount) {
            DestroyImmediate(effect);
            Log::Error("{}挂点路径错误>>>>>>{}", GetObject().Name(), entry->parent);
            // A wrong path ends the whole run: later effects are not mounted and the finish call
            // is not made.
            return;
        }
        effect->GetTransform().SetParent(mount, Keep::Local);
        // Set after SetParent, so the position is relative to the mount.
        effect->GetTransform().SetLocalPosition(entry->pos);
        // The first effect of a name stays the one GetObj returns; a repeat is mounted as well but
        // only logged.
        if (mObjs.contains(name)) {
            Log::Warning("{}|加载了同样的光效:{}", GetObject().Name(), name);
        } else {
            mObjs[name] = effect;
        }
    }
    // The object's name without the copy mark serves as the module name, and the object itself is
    // passed along.
    Util::CallMethod(ReplaceAll(GetObject().Name(), kCloneMark, ""), "AutoLoadEffectFinished",
                     {Box(Ref<SceneObject>(&GetObject()))});
}

Ref<SceneObject> AutoLoadEffect::GetObj(const std::string& name) const {
    // Gives null for a name that has not been mounted, including while loading is still under way.
    const auto found = mObjs.find(name);
    return found == mObjs.end() ? nullptr : found->second;
}

// Describes the entry type so that Lua can read the elements of datas.
REFLECT(AutoLoadEffect::AutoLoadEffectData) {
    using Data = AutoLoadEffect::AutoLoadEffectData;
    type.field("name", &Data::name, Lua)
        .field("parent", &Data::parent, Lua)
        .field("isUse", &Data::isUse, Lua)
        .field("pos", &Data::pos, Lua);
}

REFLECT(AutoLoadEffect, Base) {
    type.field("effectName", &AutoLoadEffect::effectName, Content | Lua)
        .field("parentPaths", &AutoLoadEffect::parentPaths, Content | Lua)
        .field("poss", &AutoLoadEffect::poss, Content | Lua)
        .field("datas", &AutoLoadEffect::datas, Lua)
        .method("GetObj", &AutoLoadEffect::GetObj, Lua);
}

}  // namespace helvon
