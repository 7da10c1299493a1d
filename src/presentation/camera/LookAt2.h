#pragma once

#include "engine/scene/Transform.h"

namespace helvon {

// Copies the target's rotation, turned so that (0, 1, 0) points along `Normal`: a billboard.
class LookAt2 : public Component {
public:
    // Every started one that is active gets this target.
    static void SetTarget(Ref<SceneObject> camera);

    Ref<SceneObject> target;
    Vector3 Normal = Vector3::Up();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;

    Quaternion direction_;
};

}  // namespace helvon
