#include "shell/lua/CSLuaTool.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace helvon {
namespace {

bool CheckPresent(Ref<SceneObject> object, Ref<SceneObject> parent) {
    if (object && parent) return true;
    Log::Error("子对象或者父对象为空,go:{}|parent:{}", object ? "False" : "True", parent ? "False" : "True");
    return false;
}

}  // namespace

void CSLuaTool::SetParent(Ref<SceneObject> object, Ref<SceneObject> parent, bool reset) {
    if (!CheckPresent(object, parent)) return;
    Transform& transform = object->GetTransform();
    const Vector3 position = transform.LocalPosition();
    transform.SetParent(parent->GetTransform(), reset ? Keep::Local : Keep::World);
    // Keep::Local keeps the distance from the anchors, which lie elsewhere in another parent.
    if (reset) transform.SetLocalPosition(position);
}

void CSLuaTool::SetParentZero(Ref<SceneObject> object, Ref<SceneObject> parent) {
    if (!CheckPresent(object, parent)) return;
    object->GetTransform().SetParent(parent->GetTransform());
    object->GetTransform().ResetLocal();
}

REFLECT(CSLuaTool) {
    type.method("SetParent", &CSLuaTool::SetParent, Lua).method("SetParentZero", &CSLuaTool::SetParentZero, Lua);
}

}  // namespace helvon
