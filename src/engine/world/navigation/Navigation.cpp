/*
 * Holds the open Detour mesh with its query and the list of agents to advance. Use opens baked
 * bytes and settles the agents on them; Nearest, FindPath and MoveAlong answer in the engine's
 * space, and without a mesh give nothing, an empty way or the place unchanged. A NavPlace pairs a
 * point with a polygon of the open mesh, so it has to be found anew after another mesh is opened.
 */
#include "engine/world/navigation/Navigation.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstring>

#include "engine/core/Error.h"
#include "engine/core/Guard.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/NavMeshData.h"

namespace helvon {
namespace {

constexpr int kSearchNodes = 2048;

// Detour's space is right-handed: z is mirrored.
std::array<float, 3> ToDetour(Vector3 v) {
    return {v.x, v.y, -v.z};
}

Vector3 FromDetour(const float* v) {
    return {v[0], v[1], -v[2]};
}

}  // namespace

Navigation::Navigation()
    : mesh_(nullptr, dtFreeNavMesh), query_(nullptr, dtFreeNavMeshQuery), filter_(std::make_unique<dtQueryFilter>()) {}

Navigation::~Navigation() = default;

void Navigation::Use(const std::shared_ptr<NavMeshData>& data) {
    // mesh_ is asked too because a failed query below leaves data_ set with no mesh, and the same
    // data must then be opened again.
    if (data == data_ && mesh_) return;
    // The query points into the mesh and has to go first.
    query_.reset();
    mesh_.reset();
    data_ = data;
    if (!data) return;
    // Detour keeps and frees its own copy. The bytes are a binary mesh, not text that would want a closing zero.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data->bytes.size()), DT_ALLOC_PERM));
    if (!copy) {
        data_ = nullptr;
        throw Error("no room for the navigation mesh \"{}\"", data->name);
    }
    std::memcpy(copy, data->bytes.data(), data->bytes.size());  // NOLINT(bugprone-not-null-terminated-result)
    // Mesh and query stay local until both work, so the members hold a working pair or nothing.
    decltype(mesh_) mesh(dtAllocNavMesh(), dtFreeNavMesh);
    if (!mesh || dtStatusFailed(mesh->init(copy, static_cast<int>(data->bytes.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);  // Detour takes the bytes only when the mesh opens.
        data_ = nullptr;
        throw Error("\"{}\" is no navigation mesh", data->name);
    }
    decltype(query_) query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    if (!query || dtStatusFailed(query->init(mesh.get(), kSearchNodes))) throw Error("no room to search the mesh");
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    // Polygon references of the old mesh mean nothing in this one.
    for (const Ref<NavMeshAgent>& agent : agents_) {
        if (agent) agent->Settle();
    }
}

std::optional<NavPlace> Navigation::Nearest(Vector3 point, float reach) const {
    if (!query_) return std::nullopt;
    const auto center = ToDetour(point);
    // Half sizes of a box: a reach of 2 searches 2 to each side and 4 up and down, so a hit can
    // lie farther off than reach.
    const float extents[] = {reach, reach * 2, reach};
    dtPolyRef polygon = 0;
    float nearest[3] = {};
    // Detour reports success even when the box holds no polygon, hence the test for zero.
    if (dtStatusFailed(query_->findNearestPoly(center.data(), extents, filter_.get(), &polygon, nearest)) ||
        polygon == 0)
        return std::nullopt;
    return NavPlace{FromDetour(nearest), polygon};
}

std::vector<Vector3> Navigation::FindPath(const NavPlace& from, Vector3 to) const {
    const std::optional<NavPlace> end = Nearest(to, 4);
    if (!query_ || from.polygon == 0 || !end) return {};
    const auto start = ToDetour(from.point);
    const auto goal = ToDetour(end->point);
    std::array<dtPolyRef, kMaxPath> polygons{};
    int count = 0;
    query_->findPath(from.polygon, end->polygon, start.data(), goal.data(), filter_.get(), polygons.data(), &count,
                     kMaxPath);
    if (count == 0) return {};
    // A way that stops short ends at the nearest point of its last polygon.
    float last[3] = {goal[0], goal[1], goal[2]};
    if (polygons[count - 1] != end->polygon)
        query_->closestPointOnPoly(polygons[count - 1], goal.data(), last, nullptr);
    std::array<float, kMaxPath * 3> corners{};
    int cornerCount = 0;
    // Pulls the chain of polygons tight into the points where the way bends, the start first and
    // the end last; SetDestination counts on that first one.
    query_->findStraightPath(start.data(), last, polygons.data(), count, corners.data(), nullptr, nullptr, &cornerCount,
                             kMaxPath);
    std::vector<Vector3> way;
    for (int i = 0; i < cornerCount; ++i) way.push_back(FromDetour(&corners[i * 3]));
    return way;
}

NavPlace Navigation::MoveAlong(const NavPlace& from, Vector3 to) const {
    if (!query_ || from.polygon == 0) return from;
    const auto start = ToDetour(from.point);
    const auto end = ToDetour(to);
    float result[3] = {};
    std::array<dtPolyRef, 16> visited{};
    int visitedCount = 0;
    if (dtStatusFailed(query_->moveAlongSurface(from.polygon, start.data(), end.data(), filter_.get(), result,
                                                visited.data(), &visitedCount, static_cast<int>(visited.size()))) ||
        visitedCount == 0)
        return from;
    const dtPolyRef polygon = visited[visitedCount - 1];
    // moveAlongSurface does not follow the height of the ground, so it is read from the detail
    // mesh; if that fails the slide's own height stays.
    float height = result[1];
    if (dtStatusSucceed(query_->getPolyHeight(polygon, result, &height))) result[1] = height;
    return {FromDetour(result), polygon};
}

void Navigation::Add(NavMeshAgent& agent) {
    agents_.emplace_back(&agent);
}

void Navigation::Remove(NavMeshAgent& agent) {
    // Refs whose agent is gone are dropped along the way.
    std::erase_if(agents_, [&](const Ref<NavMeshAgent>& other) { return !other || other.Get() == &agent; });
}

void Navigation::OnPhase(Phase phase) {
    if (phase != Phase::Agents || agents_.empty()) return;
    const float seconds = Time::DeltaTime();
    // A copy, since an agent enabled or disabled during the walk changes agents_ and would break a
    // loop over it.
    const std::vector<Ref<NavMeshAgent>> walk = agents_;
    for (const Ref<NavMeshAgent>& agent : walk) {
        if (agent && agent->IsActiveAndEnabled()) Guard([&] { agent->Advance(seconds); });
    }
}

bool NavMesh::SamplePosition(Vector3 point, Vector3& found, float maxDistance) {
    const std::optional<NavPlace> place = Navigation::Current().Nearest(point, maxDistance);
    // Nearest searches a box, so for a distance of 2 it can return a point 3 above, which is
    // refused here; found is then left untouched.
    if (!place || Distance(place->point, point) > maxDistance) return false;
    found = place->point;
    return true;
}

std::vector<Vector3> NavMesh::CalculatePath(Vector3 from, Vector3 to) {
    const Navigation& navigation = Navigation::Current();
    // A wider search than the agent's own: the start may lie 4 aside and 8 up or down.
    const std::optional<NavPlace> start = navigation.Nearest(from, 4);
    return start ? navigation.FindPath(*start, to) : std::vector<Vector3>{};
}

REFLECT(NavMesh) {
    type.method("SamplePosition", &NavMesh::SamplePosition, Lua).method("CalculatePath", &NavMesh::CalculatePath, Lua);
}

}  // namespace helvon
