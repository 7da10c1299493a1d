#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace helvon {

// An effect that carries characters on its mounts "TargetPoint" + number for its lifetime, and puts each back where
// it stood when the effect ends.
class WoundRoleEffect : public Component {
public:
    void SetRole(const std::vector<Ref<SceneObject>>& roles, const std::vector<int>& indexs);
    void SetCamp(int campID) { mCampID = campID; }
    void DestroyImmediate();
    void CheckDeadline();

    float mDelTime = 0;
    std::vector<Ref<Transform>> mRoles;
    std::vector<Ref<Transform>> mParents;
    std::vector<Vector3> mPoss;
    std::vector<Vector3> mEuler;
    int mCampID = 0;

private:
    void OnFixedUpdate() override { CheckDeadline(); }
};

}  // namespace helvon
