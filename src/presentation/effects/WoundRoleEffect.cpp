/*
 * Lends characters to the mounts of an effect and gives them back before the effect is destroyed.
 * SetRole fills four lists that share one index per character, and DestroyImmediate reads them
 * back by that index, so they must keep equal length and order. The deadline check ends in the
 * same DestroyImmediate that Lua can call early.
 */
#include "presentation/effects/WoundRoleEffect.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace helvon {

void WoundRoleEffect::SetRole(const std::vector<Ref<SceneObject>>& roles, const std::vector<int>& indexs) {
    mRoles.clear();
    mParents.clear();
    mPoss.clear();
    mEuler.clear();
    for (size_t i = 0; i < roles.size(); ++i) {
        // Missing characters get no entry, so positions in the lists can differ from positions in
        // roles; indexs is still read by the original i.
        if (!roles[i]) continue;
        Transform& role = roles[i]->GetTransform();
        mRoles.emplace_back(&role);
        mParents.push_back(role.Parent());
        mPoss.push_back(role.Position());
        mEuler.push_back(role.LocalEulerAngles());
        // A character without a number, or whose mount isn't found, stays under its parent but is
        // recorded and restored too. A number 2 looks for "TargetPoint2".
        if (i >= indexs.size()) continue;
        if (const Ref<Transform> mount = GetTransform().Find("TargetPoint" + std::to_string(indexs[i])))
            role.SetParent(mount, Keep::World);
    }
}

void WoundRoleEffect::DestroyImmediate() {
    for (size_t i = 0; i < mRoles.size(); ++i) {
        // A character that had no parent, or whose parent is gone, goes to the top of the scene rather than down
        // with the effect.
        const Ref<Transform> role = mRoles[i];
        if (!role) continue;
        // A character that has meanwhile been moved out of the effect keeps its new parent.
        if (role->IsChildOf(GetTransform())) role->SetParent(mParents[i], Keep::World);
        role->SetPosition(mPoss[i]);
        // The angles are local, so they are right only once the old parent is back.
        role->SetLocalEulerAngles(mEuler[i]);
    }
    // Comes last, since characters still below the effect would be destroyed with it.
    helvon::DestroyImmediate(Ref<SceneNode>(&GetObject()));
}

void WoundRoleEffect::CheckDeadline() {
    if (Time::GameTime() >= mDelTime) DestroyImmediate();
}

REFLECT(WoundRoleEffect, Component) {
    type.field("mDelTime", &WoundRoleEffect::mDelTime, Content | Lua)
        .field("mRoles", &WoundRoleEffect::mRoles, Lua)
        .field("mParents", &WoundRoleEffect::mParents, Lua)
        .field("mPoss", &WoundRoleEffect::mPoss, Lua)
        .field("mEuler", &WoundRoleEffect::mEuler, Lua)
        .field("mCampID", &WoundRoleEffect::mCampID, Lua)
        .method("SetRole", &WoundRoleEffect::SetRole, Lua)
        .method("SetCamp", &WoundRoleEffect::SetCamp, Lua)
        .method("DestroyImmediate", &WoundRoleEffect::DestroyImmediate, Lua)
        .method("FixedUpdate", &WoundRoleEffect::CheckDeadline, Lua);
}

}  // namespace helvon
