#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon {

// Moves its object in a straight line at an even speed. The members of a numbered group can be drawn from left to
// right.
class MoveGameObject : public Component {
public:
    // Puts the group's members last among their siblings, the rightmost on top.
    static void MoveHierachy(int gID);

    // From where the object is: `sPos` only sets the speed.
    void StartMove(Vector3 sPos, Vector3 ePos, float length);
    void Stop() { moving = false; }
    // It stays in its earlier groups too.
    void SetGroup(int gID);

    Vector3 start;
    Vector3 end;
    float time = 0;
    float startTime = 0;
    bool moving = false;  // Also after the arrival.
    int groupID = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
};

}  // namespace helvon
