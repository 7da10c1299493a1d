/*
 * Walks one object over the baked mesh a step at a time. SetDestination turns a goal into corners;
 * Advance, called by Navigation in its agents phase, steers the velocity at the first of them,
 * slides place_ along the mesh and copies it to the object. The transform follows place_, so
 * SetDestination, Move and Advance first run FollowObject to notice an object that other code has
 * moved. A polygon of zero in place_ means off the mesh.
 */
#include "engine/world/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalars.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace helvon {
namespace {

constexpr float kReach = 2;  // How far from the mesh an agent may begin.
constexpr float kCornerReached = 0.05F;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void NavMeshAgent::OnEnable() {
    // Registered even when no mesh is in use yet, since Navigation settles its listed agents once
    // one opens.
    Navigation::Current().Add(*this);
    Settle();
}

void NavMeshAgent::OnDisable() {
    Navigation::Current().Remove(*this);
    velocity_ = {};
    corners_.clear();
}

void NavMeshAgent::Settle() {
    // The object stands baseOffset above the mesh, so that is taken off before the search: at
    // height 1 with an offset of 1 the mesh is sought round 0.
    const Vector3 standing = GetTransform().Position() - Vector3{0, baseOffset, 0};
    const std::optional<NavPlace> place = Navigation::Current().Nearest(standing, kReach);
    place_ = place ? *place : NavPlace{standing, 0};
    if (place && updatePosition) Place();
}

bool NavMeshAgent::Warp(Vector3 position) {
    const std::optional<NavPlace> place = Navigation::Current().Nearest(position, kReach);
    if (!place) return false;
    place_ = *place;
    corners_.clear();
    velocity_ = {};
    // Moves the object even with updatePosition off, unlike the other callers.
    Place();
    return true;
}

void NavMeshAgent::Place() {
    GetTransform().SetPosition(place_.point + Vector3{0, baseOffset, 0});
    // Read back, not computed, because FollowObject compares exactly and rounding inside the
    // transform would pass for a move from outside.
    placed_ = GetTransform().Position();
}

void NavMeshAgent::FollowObject() {
    if (updatePosition && GetTransform().Position() != placed_) {
        // Taking the corners away also ends the recursion: SetDestination calls back here, and if
        // Settle found no mesh the object still differs from placed_, but the second pass has no
        // way to restore.
        std::vector<Vector3> way = std::move(corners_);
        Settle();
        if (!way.empty()) SetDestination(way.back());
    } else if (!place_.polygon) {
        Settle();
    }
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled()) return false;
    FollowObject();
    std::vector<Vector3> way = Navigation::Current().FindPath(place_, target);
    if (way.empty()) return false;
    // The end that was reached, which can lie short of the target.
    destination_ = way.back();
    way.erase(way.begin());  // The agent's own place.
    corners_ = std::move(way);
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
}

void NavMeshAgent::Move(Vector3 offset) {
    FollowObject();
    place_ = Navigation::Current().MoveAlong(place_, place_.point + offset);
    if (updatePosition) Place();
}

float NavMeshAgent::RemainingDistance() const {
    float left = 0;
    Vector3 from = place_.point;
    for (const Vector3 corner : corners_) {
        left += Distance(from, corner);
        from = corner;
    }
    return left;
}

std::vector<Vector3> NavMeshAgent::Corners() const {
    std::vector<Vector3> way{place_.point};
    way.insert(way.end(), corners_.begin(), corners_.end());
    return way;
}

void NavMeshAgent::Advance(float seconds) {
    if (seconds <= 0) return;
    FollowObject();
    // The last corner is kept whatever the distance, since the arrival test below needs it.
    // Heights are left out because a corner and the surface under the agent can differ in y.
    while (!corners_.empty() && Distance(Flat(corners_.front()), Flat(place_.point)) < kCornerReached &&
           corners_.size() > 1)
        corners_.erase(corners_.begin());

    Vector3 wanted;
    const float left = RemainingDistance();
    if (!corners_.empty() && !isStopped && left > stoppingDistance) {
        // With the default speed of 3.5 and acceleration of 8, braking sets in about 0.77 before
        // the stop; at 0.5 left the pace is √8, about 2.83.
        float pace = speed;
        // Braking from this speed at this acceleration takes v²/2a.
        if (autoBraking && acceleration > 0)
            pace = std::min(pace, std::sqrt(2 * acceleration * (left - stoppingDistance)));
        wanted = (corners_.front() - place_.point).Normalized() * pace;
    }
    // The velocity changes by at most acceleration times time: 8 over 0.02 seconds allows 0.16, so
    // getting from rest to 3.5 takes 22 steps.
    const Vector3 change = wanted - velocity_;
    const float most = acceleration * seconds;
    velocity_ = change.Magnitude() <= most ? wanted : velocity_ + change.Normalized() * most;

    if (velocity_.SqrMagnitude() > 0) {
        Vector3 step = velocity_ * seconds;
        // Never past the next corner.
        if (!corners_.empty() && step.Magnitude() > Distance(corners_.front(), place_.point))
            step = corners_.front() - place_.point;
        place_ = Navigation::Current().MoveAlong(place_, place_.point + step);
    }
    // left was measured before this step, so arrival is noticed in the step after the agent came
    // near enough.
    if (!corners_.empty() && corners_.size() == 1 && (left <= std::max(stoppingDistance, kCornerReached))) {
        corners_.clear();
        if (autoBraking) velocity_ = {};
    }
    if (corners_.empty() && !autoBraking) velocity_ = {};

    if (updatePosition) Place();
    const Vector3 heading = Flat(velocity_);
    // At a speed of 0.001 or less there is no direction worth turning to, and the object keeps its
    // facing.
    if (updateRotation && heading.SqrMagnitude() > 1e-6F) {
        const Quaternion facing = Quaternion::LookRotation(heading);
        GetTransform().SetRotation(
            Quaternion::RotateTowards(GetTransform().Rotation(), facing, angularSpeed * seconds));
    }
}

REFLECT(ObstacleAvoidanceType) {
    type.values({"NoObstacleAvoidance", "LowQualityObstacleAvoidance", "MedQualityObstacleAvoidance",
                 "GoodQualityObstacleAvoidance", "HighQualityObstacleAvoidance"})
        .exported();
}

// Setting destination from Lua drops the result; a script that must know whether a way was found
// calls SetDestination.
REFLECT(NavMeshAgent, Component) {
    type.field("speed", &NavMeshAgent::speed, Content | Lua)
        .field("angularSpeed", &NavMeshAgent::angularSpeed, Content | Lua)
        .field("acceleration", &NavMeshAgent::acceleration, Content | Lua)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance, Content | Lua)
        .field("autoBraking", &NavMeshAgent::autoBraking, Content | Lua)
        .field("updatePosition", &NavMeshAgent::updatePosition, Content | Lua)
        .field("updateRotation", &NavMeshAgent::updateRotation, Content | Lua)
        .field("isStopped", &NavMeshAgent::isStopped, Content | Lua)
        .field("radius", &NavMeshAgent::radius, Content | Lua)
        .field("height", &NavMeshAgent::height, Content | Lua)
        .field("baseOffset", &NavMeshAgent::baseOffset, Content | Lua)
        .field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType, Content | Lua)
        .property(
            "destination", &NavMeshAgent::Destination,
            [](NavMeshAgent& self, Vector3 target) { self.SetDestination(target); }, Lua)
        .property("hasPath", &NavMeshAgent::HasPath, Lua)
        .property("remainingDistance", &NavMeshAgent::RemainingDistance, Lua)
        .property("isOnNavMesh", &NavMeshAgent::IsOnNavMesh, Lua)
        .property("velocity", &NavMeshAgent::Velocity, Lua)
        .property("nextPosition", &NavMeshAgent::NextPosition, Lua)
        .method("SetDestination", &NavMeshAgent::SetDestination, Lua)
        .method("ResetPath", &NavMeshAgent::ResetPath, Lua)
        .method("Move", &NavMeshAgent::Move, Lua)
        .method("Warp", &NavMeshAgent::Warp, Lua)
        .method("GetCorners", &NavMeshAgent::Corners, Lua);
}

}  // namespace helvon
