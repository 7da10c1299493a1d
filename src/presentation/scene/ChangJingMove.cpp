/*
 * Supplies the local-position variant of the SceneMove rig by overriding its hooks; the base class
 * still runs the gesture, the bounds check and the listener lookup.
 */
#include "presentation/scene/ChangJingMove.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "uitoolkit/pointer/ZuGuideStep.h"

namespace helvon {

// Freezes the two coordinates that are not panned as they stand now: from (1, 2, 3), bound 55
// gives (1, 55, 3) or (1, 2, 55). Choose the axis before setting the bounds, since a later
// SetChangeYMove does not rebuild them.
Vector3 ChangJingMove::Snap(float bound) const {
    const Vector3 at = Place();
    return isChangeYMove ? Vector3{at.x, bound, at.z} : Vector3{at.x, at.y, bound};
}

void ChangJingMove::SetMax(float newMax) {
    max = newMax;
    mMaxVec = Snap(newMax);
}

void ChangJingMove::SetMin(float newMin) {
    min = newMin;
    mMinVec = Snap(newMin);
}

Vector3 ChangJingMove::Place() const {
    return GetTransform().LocalPosition();
}

void ChangJingMove::SetPlace(Vector3 place) {
    GetTransform().SetLocalPosition(place);
}

bool ChangJingMove::Candidate(float dx, float dy, float f, Vector3& candidate, float& panned) const {
    const Vector3 at = Place();
    if (isChangeYMove) {
        candidate = at + Vector3{0, -dx * f, 0};  // The horizontal finger movement pans vertically.
        panned = candidate.y;
    } else {
        // The sign is the opposite of the base rig's z pan: a positive dy raises z here. The base
        // class's x and z flags are not read.
        candidate = at + Vector3{0, 0, dy * f};
        panned = candidate.z;
    }
    return true;
}

// The report runs before the listener lookup, and Tap checks afterwards that the object still
// exists.
void ChangJingMove::OnTapped(SceneObject& object) {
    if (const Ref<ZuGuideStep> step = object.GetComponent<ZuGuideStep>()) ZuGuideStep::ReportClick(step->stepID);
}

// Lua and content see a rig of their own, without the world rig's axis flags and angle.
REFLECT(ChangJingMove, Component) {
    DescribeRig(type);
    type.field("isChangeYMove", &ChangJingMove::isChangeYMove, Content)
        .method("SetChangeYMove", &ChangJingMove::SetChangeYMove, Lua);
}

}  // namespace helvon
