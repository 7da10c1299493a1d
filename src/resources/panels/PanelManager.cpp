/*
 * Turns a panel name from Lua into a live object. The three create methods differ just in the Kind
 * and type they pass to Open, which works out the asset and bundle names and asks the
 * ResourceManager for the prefab. When the load answers, Place checks the result, copies the
 * template, puts it under the root that Parent finds, adds the LuaBehaviour, calls Lua and unloads
 * the bundle. The new object reaches Lua through that callback, since the create methods return
 * nothing.
 */
#include "resources/panels/PanelManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Layers.h"
#include "resources/ResourceManager.h"
#include "resources/panels/DragLuaBehaviour.h"
#include "resources/panels/LuaBehaviour.h"
#include "shell/config/AppConst.h"

namespace helvon {
namespace {

const char* ChildForKind(int typ) {
    switch (typ) {
        case 1: return "Panel";
        case 2: return "PopPanel";
        case 3: return "BG";
        default: return nullptr;
    }
}

}  // namespace

// Looks the tag up while `parent` is empty and keeps what it finds, so a call made before the root
// exists returns empty and a later one can still succeed.
Ref<Transform> PanelManager::Parent() {
    if (!parent) {
        if (const Ref<SceneObject> root = SceneObject::FindWithTag("GuiCamera")) parent = &root->GetTransform();
    }
    return parent;
}

void PanelManager::CreatePanel(const std::string& name, int nFalg, int typ, LuaFunction func) {
    Open(Kind::Active, name, nFalg, typ, std::move(func));
}

void PanelManager::CreatePanelNotAcitve(const std::string& name, int nFalg, int typ, LuaFunction func) {
    Open(Kind::Inactive, name, nFalg, typ, std::move(func));
}

void PanelManager::CreateOtherPanel(const std::string& name, int nFalg, LuaFunction func) {
    Open(Kind::Other, name, nFalg, 0, std::move(func));
}

Ref<DragLuaBehaviour> PanelManager::AddDragLuaBehaviour(Ref<SceneObject> obj) {
    return obj ? obj->AddComponent<DragLuaBehaviour>() : nullptr;
}

void PanelManager::Open(Kind kind, const std::string& name, int nFalg, int typ, LuaFunction func) {
    // With the name "Shop" the asset is "ShopPanel" and the bundle "ui/ShopPanel" plus
    // AppConst::ExtName; Kind::Other takes the name as it is.
    const std::string assetName = kind == Kind::Other ? name : name + "Panel";
    const std::string bundle = "ui/" + assetName + AppConst::ExtName;
    const Ref<ResourceManager> resources = GetResManager();
    if (!resources) return;
    // The lambda copies the strings, as references to them could be dead if the answer came after
    // Open had returned. `self` is tested before Place touches the manager.
    resources->LoadPrefab(bundle, assetName, [=, this, self = Ref<PanelManager>(this)](const Value::List& assets) {
        if (self) Place(kind, name, assetName, bundle, nFalg, typ, func, assets);
    });
}

void PanelManager::Place(Kind kind, const std::string& name, const std::string& assetName, const std::string& bundle,
                         int nFalg, int typ, const LuaFunction& func, const Value::List& assets) {
    const bool isOther = kind == Kind::Other;
    if (assets.empty()) {
        if (!isOther) Log::Error("CreatePanel Error abName:{}|assetName:{}", bundle, assetName);
        return;
    }
    Ref<SceneObject> original;
    if (!assets.front().IsNil()) original = Unbox<Ref<SceneObject>>(assets.front());
    const Ref<Transform> root = Parent();
    // A missing root counts as a missing template: there is nowhere to put the panel.
    if (!original || (!isOther && (!root || root->GetObject().FindChild(name)))) {
        if (!isOther) {
            Log::Error("CreatePanel Parent.FindChild Error abName:{}|assetName:{}|Parent name:{}|name:{}", bundle,
                       assetName, root ? root->Name() : std::string(), name);
        }
        return;
    }

    const Ref<SceneObject> panel = original->Instantiate();
    panel->SetName(assetName);
    // Hidden before the LuaBehaviour is added, so the component joins an object that is already
    // inactive.
    if (kind == Kind::Inactive) panel->SetActive(false);
    panel->SetLayer(Layers::kUI);
    if (!isOther) {
        const char* child = ChildForKind(typ);
        const Ref<SceneObject> holder = child ? root->GetObject().FindChild(child) : nullptr;
        // Only a direct child of the root will do. The panel keeps its own layout: a copy that stands alone has no
        // rectangle around it whose place a stretched panel could keep.
        if (holder && holder->GetTransform().Parent() == root) {
            panel->GetTransform().SetParent(&holder->GetTransform(), Keep::Local);
        }
        // These come after SetParent, so they are relative to the holder; a panel without one gets
        // the same reset at the top of the scene.
        panel->GetTransform().SetLocalScale(Vector3::One());
        panel->GetTransform().SetLocalPosition({});
    }
    const Ref<LuaBehaviour> behaviour = panel->AddComponent<LuaBehaviour>();
    if (isOther) panel->KeepAlive();
    // Set before the callback, so Lua code that runs in it already finds the bundle name.
    if (behaviour) behaviour->abName = bundle;
    if (func) {
        func.Call(panel, nFalg);
    } else if (!isOther) {
        Log::Error("CreatePanel func == null Error abName:{}|assetName:{}", bundle, assetName);
    }
    if (const Ref<ResourceManager> resources = GetResManager()) resources->UnloadAssetBundle(bundle, false);
}

REFLECT(PanelManager, Manager) {
    using Self = PanelManager;
    type.exported("Helvon")
        .property("Parent", &Self::Parent, Lua)
        .method("CreatePanel", &Self::CreatePanel, Lua)
        .method("CreatePanelNotAcitve", &Self::CreatePanelNotAcitve, Lua)
        .method("CreateOtherPanel", &Self::CreateOtherPanel, Lua)
        .method("AddDragLuaBehaviour", &Self::AddDragLuaBehaviour, Lua);
}

}  // namespace helvon
