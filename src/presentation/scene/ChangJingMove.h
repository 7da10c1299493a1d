#pragma once

#include "presentation/scene/SceneMove.h"

namespace helvon {

// The drag-pan rig that pans its local position: along y with the horizontal finger movement, or else along z. A
// tap over the user interface is refused, and a tap on a guide step also tells the Lua guide.
class ChangJingMove : public SceneMove {
public:
    ChangJingMove() { isChangeYMove = false; }

    void SetMax(float newMax) override;
    void SetMin(float newMin) override;
    void SetChangeYMove(bool on) { isChangeYMove = on; }

protected:
    Vector3 Place() const override;
    void SetPlace(Vector3 place) override;
    bool Candidate(float dx, float dy, float f, Vector3& candidate, float& panned) const override;
    bool RefusesTap() const override { return IsClickUI(); }
    void OnTapped(SceneObject& object) override;

private:
    Vector3 Snap(float bound) const;
};

}  // namespace helvon
