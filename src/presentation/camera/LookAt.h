#pragma once

#include "engine/scene/Transform.h"

namespace helvon {

// Each frame, its forward axis points at the target, with the world's up kept up.
class LookAt : public Component {
public:
    Ref<Transform> target;

private:
    void OnUpdate() override;
};

// The same, open to Lua.
class FaceTo : public LookAt {
public:
    void SetTarget(Ref<Transform> tar) { target = tar; }
};

}  // namespace helvon
