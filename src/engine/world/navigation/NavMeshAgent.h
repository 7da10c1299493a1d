#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/world/navigation/Navigation.h"

namespace helvon {

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance
};

// Walks its object along the navigation mesh to a destination, round what stands in the way, speeding up and, with
// auto-braking, slowing down near the end. Its own place stays on the mesh; with `updatePosition` off the object
// stays where it is while the agent goes on, and with `updateRotation` off the object is not turned. An object
// that is moved from outside takes its agent to the nearest place of the mesh.
class NavMeshAgent : public Component {
public:
    // Finds the way at once. False when the agent or the destination is off the mesh.
    bool SetDestination(Vector3 target);
    Vector3 Destination() const { return destination_; }
    void ResetPath();
    // Moves the agent by that much at once, as far as the mesh allows.
    void Move(Vector3 offset);
    // Puts the agent at the nearest place of the mesh; false when there is none nearby.
    bool Warp(Vector3 position);

    bool HasPath() const { return !corners_.empty(); }
    // Along the way that is left; zero without one.
    float RemainingDistance() const;
    bool IsOnNavMesh() const { return place_.polygon != 0; }
    Vector3 Velocity() const { return velocity_; }
    Vector3 NextPosition() const { return place_.point; }
    // The corners of the way that is left, from the agent's place.
    std::vector<Vector3> Corners() const;

    // For the engine: places the agent where its object stands, and moves it on.
    void Settle();
    void Advance(float seconds);

    float speed = 3.5F;
    float angularSpeed = 120;  // Degrees a second.
    float acceleration = 8;
    float stoppingDistance = 0;
    bool autoBraking = true;
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;
    float radius = 0.5F;
    float height = 2;
    float baseOffset = 0;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();
    void FollowObject();

    NavPlace place_;
    Vector3 placed_;  // Where the object was put last.
    Vector3 destination_;
    Vector3 velocity_;
    std::vector<Vector3> corners_;  // Still to reach, the next first.
};

}  // namespace helvon
