/*
 * Replaces its own object with a copy of a shared template while it is being created. The copy
 * goes under the same parent and takes over the transform, name and sibling index. If the template
 * is not loaded, the object stays as it was.
 */
#include "uitoolkit/buttons/CommonPrefabTool.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "resources/ResourceManager.h"
#include "shell/lua/LuaHelper.h"

namespace helvon {

void CommonPrefabTool::OnCreate() {
    if (!needChange || commonPrefabName.empty()) return;
    const Ref<ResourceManager> resources = LuaHelper::GetResManager();
    const Ref<SceneObject> shared = resources ? resources->GetCommonPrefab(commonPrefabName) : nullptr;
    if (!shared) return Log::Error("CommonPrefabTool: the template {} is not loaded", commonPrefabName);
    Transform& place = GetTransform();
    const Ref<SceneObject> copy = shared->Instantiate(place.Parent());
    Transform& other = copy->GetTransform();
    other.SetLocalPosition(place.LocalPosition());
    other.SetLocalScale(place.LocalScale());
    other.SetLocalRotation(place.LocalRotation());
    copy->SetName(GetObject().Name());
    // The index is read before this object moves to the end. From A, this, B the copy lands at 1,
    // which leaves A, copy, B once this object is gone.
    const int index = place.SiblingIndex();
    place.SetAsLastSibling();
    other.SetSiblingIndex(index);
    needChange = false;
    // Comes last because it destroys this component too; no member may be touched after it.
    DestroyImmediate(&GetObject());
}

REFLECT(CommonPrefabTool, Component) {
    type.field("needChange", &CommonPrefabTool::needChange, Content | Lua)
        .field("commonPrefabName", &CommonPrefabTool::commonPrefabName, Content | Lua);
}

}  // namespace helvon
