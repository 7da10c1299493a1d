#pragma once

// The navigation mesh in use, and the agents that walk on it. Agents move after the clips of the frame, on the game
// clock. Only one mesh is in use at a time: the one enabled last.

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/reflect/Ref.h"
#include "engine/scene/World.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace helvon {

class NavMeshAgent;
class NavMeshData;

// A place on the mesh: its point and its polygon.
struct NavPlace {
    Vector3 point;
    uint64_t polygon = 0;
};

class Navigation : public Service {
public:
    static constexpr int kMaxPath = 256;

    Navigation();
    ~Navigation() override;

    static Navigation& Current() { return World::Current().Get<Navigation>(); }

    // Throws for bytes that are no navigation mesh. Null leaves none in use.
    void Use(const std::shared_ptr<NavMeshData>& data);
    bool HasMesh() const { return mesh_ != nullptr; }

    // The nearest point of the mesh within that distance across and twice that up and down.
    std::optional<NavPlace> Nearest(Vector3 point, float reach) const;
    // The corners of the way from one place to the point nearest to `to` that can be reached, the ends included.
    std::vector<Vector3> FindPath(const NavPlace& from, Vector3 to) const;
    // Slides along the mesh from the place toward the point, stopping at its edges.
    NavPlace MoveAlong(const NavPlace& from, Vector3 to) const;

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void OnPhase(Phase phase) override;

private:
    std::shared_ptr<NavMeshData> data_;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    std::vector<Ref<NavMeshAgent>> agents_;
};

// The mesh as Lua asks of it.
struct NavMesh {
    // The nearest point of the mesh within that distance, if there is one.
    static bool SamplePosition(Vector3 point, Vector3& found, float maxDistance);
    // The corners of the way; empty when either end is off the mesh.
    static std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to);
};

}  // namespace helvon
