/*
 * Lets Lua resize particle effects and move objects to another parent. The two groups treat a
 * missing object differently: ScaleParticles throws an Error, while SetParent and SetParentZero
 * log through CheckPresent and return.
 */
#include "shell/lua/CSLuaTool.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/world/particles/ParticleSystem.h"

namespace helvon {
namespace {

bool CheckPresent(Ref<SceneObject> object, Ref<SceneObject> parent) {
    if (object && parent) return true;
    // True marks the one that is missing: an object without a parent logs go:False|parent:True.
    Log::Error("子对象或者父对象为空,go:{}|parent:{}", object ? "False" : "True", parent ? "False" : "True");
    return false;
}

}  // namespace

void CSLuaTool::ScaleParticles(Ref<SceneObject> object, float scale) {
    if (!object) throw Error("ScaleParticles has no object");
    // The multiplier is assigned, not multiplied, so calling twice with 2 leaves 2 and not 4.
    for (const Ref<ParticleSystem> system : object->GetComponentsInChildren<ParticleSystem>())
        system->startSizeMultiplier = scale;
}

void CSLuaTool::ScaleParticles(Ref<Transform> transform, float scale) {
    if (!transform) throw Error("ScaleParticles has no object");
    ScaleParticles(&transform->GetObject(), scale);
}

void CSLuaTool::SetParent(Ref<SceneObject> object, Ref<SceneObject> parent, bool reset) {
    if (!CheckPresent(object, parent)) return;
    Transform& transform = object->GetTransform();
    // Read before the move, since changing the parent can alter it.
    const Vector3 position = transform.LocalPosition();
    transform.SetParent(parent->GetTransform(), reset ? Keep::Local : Keep::World);
    // Keep::Local keeps the distance from the anchors, which lie elsewhere in another parent.
    if (reset) transform.SetLocalPosition(position);
}

void CSLuaTool::SetParentZero(Ref<SceneObject> object, Ref<SceneObject> parent) {
    if (!CheckPresent(object, parent)) return;
    object->GetTransform().SetParent(parent->GetTransform());
    // Must follow the change of parent, because the local placement is relative to the new one.
    object->GetTransform().ResetLocal();
}

REFLECT(CSLuaTool) {
    // The name is overloaded, so each signature has to be picked explicitly.
    type.method("ScaleParticles", Overload<Ref<SceneObject>, float>(&CSLuaTool::ScaleParticles), Lua)
        .method("ScaleParticles", Overload<Ref<Transform>, float>(&CSLuaTool::ScaleParticles), Lua)
        .method("SetParent", &CSLuaTool::SetParent, Lua)
        .method("SetParentZero", &CSLuaTool::SetParentZero, Lua);
}

}  // namespace helvon
