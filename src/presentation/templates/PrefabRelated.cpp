/*
 * Copies each listed template under a parent, resets its local transform and puts it on the
 * interface layer.
 */
#include "presentation/templates/PrefabRelated.h"

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

constexpr const char* kInterfaceLayer = "UI";

}  // namespace

std::vector<Ref<SceneObject>> PrefabRelated::GetPrefab() {
    return GetPrefabWithParent(&GetObject());
}

std::vector<Ref<SceneObject>> PrefabRelated::GetPrefabWithParent(Ref<SceneObject> parent) {
    // Checked before the loop, so a missing parent leaves no copies behind.
    if (!parent) throw Error("PrefabRelated on \"{}\" has no parent for its copies", GetObject().Name());
    std::vector<Ref<SceneObject>> copies;
    for (const Ref<SceneObject>& original : ArrPrefab) {
        // Skipped entries shorten the result, so its indices need not match those of ArrPrefab.
        if (!original) continue;
        const Ref<SceneObject> copy = original->Instantiate();
        Transform& place = copy->GetTransform();
        place.SetParent(&parent->GetTransform(), Keep::World);
        // The resets must follow SetParent, which keeps the world placement and so would rewrite
        // the local values. The copy ends at the parent's origin with scale one and no rotation.
        place.SetLocalPosition({});
        place.SetLocalScale(Vector3::One());
        place.SetLocalEulerAngles({});
        // Only the copy's own layer is tested; one already on "UI" is left as it is.
        if (copy->Layer() != Layers::NameToLayer(kInterfaceLayer)) Util::SetObjLayer(copy, kInterfaceLayer);
        copies.push_back(copy);
    }
    return copies;
}

REFLECT(PrefabRelated, View) {
    type.field("ArrPrefab", &PrefabRelated::ArrPrefab, Content | Lua)
        .method("GetPrefab", &PrefabRelated::GetPrefab, Lua)
        .method("GetPrefabWithParent", &PrefabRelated::GetPrefabWithParent, Lua);
}

}  // namespace helvon
