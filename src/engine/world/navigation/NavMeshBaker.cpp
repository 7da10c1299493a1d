/*
 * Turns loose world triangles into the bytes that Detour opens as a single tile. NavGeometry
 * gathers the triangles; BakeNavMesh checks them, mirrors them into Recast's space, rasterises
 * them into a height field, cuts away what an agent cannot stand on, and traces the rest into
 * convex polygons with a finer height mesh. The stages build on the results of earlier ones, so
 * their order is fixed, and the first to fail throws.
 */
#include "engine/world/navigation/NavMeshBaker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <memory>

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

constexpr int kVerticesPerPolygon = 6;
// A Detour query filter at its defaults passes only polygons with some flag set, so one left at
// zero would never be found.
constexpr unsigned short kWalkableFlag = 1;

// The free function is part of the type, so a handle is built from the pointer alone and frees it
// on every exit, a throw included.
template <class T, void (*kFree)(T*)>
struct Freed {
    void operator()(T* held) const { kFree(held); }
};

using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

void Require(bool done, const char* step) {
    if (!done) throw Error("the navigation mesh could not be baked: {} failed", step);
}

}  // namespace

void NavGeometry::Add(const std::vector<Vector3>& more, const std::vector<int>& corners) {
    // Taken before the insert, because corners count from zero within the added vertices: with 8
    // already held, corner 2 becomes 10.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), more.begin(), more.end());
    for (const int corner : corners) triangles.push_back(first + corner);
}

void NavGeometry::AddBox(const Bounds& box, const Matrix4& toWorld) {
    const Vector3 low = box.Min();
    const Vector3 high = box.Max();
    std::vector<Vector3> corners;
    // Bits 1, 2 and 4 of i pick the high x, y and z, so corner 5 is high x, low y, high z. The
    // face list below relies on this numbering, with 2, 6, 7 and 3 as the top.
    for (int i = 0; i < 8; ++i)
        corners.push_back(
            toWorld.MultiplyPoint({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z}));
    // Clockwise seen from outside.
    Add(corners,
        {0, 2, 3, 3, 1, 0, 4, 5, 7, 7, 6, 4, 0, 4, 6, 6, 2, 0, 1, 3, 7, 7, 5, 1, 2, 6, 7, 7, 3, 2, 0, 1, 5, 5, 4, 0});
}

std::string BakeNavMesh(const NavGeometry& ground, const NavMeshSettings& settings) {
    if (ground.triangles.empty() || ground.triangles.size() % 3 != 0)
        throw Error("the navigation mesh needs ground of whole triangles, not {} corners", ground.triangles.size());
    // Recast indexes the vertices unchecked, so a bad corner has to be caught here.
    for (const int corner : ground.triangles) {
        if (corner < 0 || static_cast<size_t>(corner) >= ground.vertices.size())
            ThrowOutOfRange(corner, ground.vertices.size());
    }
    // Recast's space is right-handed: z is mirrored, and the corners turn the other way round.
    std::vector<float> vertices;
    for (const Vector3 v : ground.vertices) vertices.insert(vertices.end(), {v.x, v.y, -v.z});
    std::vector<int> triangles = ground.triangles;
    // Mirroring turns each normal round, so a floor would count as a ceiling; swapping two
    // corners, 0 1 2 to 0 2 1, turns it back up.
    for (size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    const int vertexCount = static_cast<int>(ground.vertices.size());
    const int triangleCount = static_cast<int>(triangles.size() / 3);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Height, climb and radius are counted in cells. Height and radius round up and climb rounds
    // down, so the grid never grants a tighter fit or a higher step than asked: with the defaults
    // 2 / 0.2 gives 10, 0.9 / 0.2 gives 4 and 0.5 / 0.3 gives 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(settings.edgeMaxLength / config.cs);
    config.maxSimplificationError = settings.edgeMaxError;
    config.minRegionArea = static_cast<int>(settings.regionMinSize * settings.regionMinSize);
    config.mergeRegionArea = static_cast<int>(settings.regionMergeSize * settings.regionMergeSize);
    config.maxVertsPerPoly = kVerticesPerPolygon;
    // Zero turns the extra height samples off; otherwise cells become world units, 0.3 × 6 = 1.8.
    config.detailSampleDist = settings.detailSampleDistance < 0.9F ? 0 : config.cs * settings.detailSampleDistance;
    config.detailSampleMaxError = config.ch * settings.detailSampleMaxError;
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    const Heightfield solid(rcAllocHeightfield());
    Require(solid && rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                         config.cs, config.ch),
            "the height field");
    // Triangles that are too steep keep the null area but are rasterised all the same, so walls
    // block.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                            triangleCount, areas.data());
    Require(rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount,
                                 *solid, config.walkableClimb),
            "rasterising");
    // This filter goes first since it makes spans walkable, such as a kerb within climbing height;
    // the two after it take spans away, at drops and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    const Compact compact(rcAllocCompactHeightfield());
    Require(
        compact && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact),
        "the compact height field");
    // Pulls the border in by the radius, so that the mesh is where an agent's centre can be: 2
    // cells of 0.3 keep it about 0.6 from walls.
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "eroding");
    Require(rcBuildDistanceField(&context, *compact), "the distance field");
    Require(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea), "the regions");
    const Contours contours(rcAllocContourSet());
    Require(
        contours && rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours),
        "the contours");
    const PolyMesh polygons(rcAllocPolyMesh());
    Require(polygons && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons), "the polygons");
    // The polygons are coarse; this keeps the heights between their corners, which Navigation
    // reads when it moves an agent.
    const DetailMesh detail(rcAllocPolyMeshDetail());
    Require(detail && rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                            config.detailSampleMaxError, *detail),
            "the detail");
    // The stages before can succeed with nothing walkable left.
    if (polygons->npolys == 0) throw Error("the navigation mesh could not be baked: no ground has room for an agent");
    for (int i = 0; i < polygons->npolys; ++i) {
        if (polygons->areas[i] == RC_WALKABLE_AREA) polygons->flags[i] = kWalkableFlag;
    }

    // Vertices stay in cells and are scaled by cs and ch, while the three agent sizes are world
    // units here, unlike in rcConfig. The zeroed rest means one tile and no off-mesh links.
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons->verts;
    parameters.vertCount = polygons->nverts;
    parameters.polys = polygons->polys;
    parameters.polyAreas = polygons->areas;
    parameters.polyFlags = polygons->flags;
    parameters.polyCount = polygons->npolys;
    parameters.nvp = polygons->nvp;
    parameters.detailMeshes = detail->meshes;
    parameters.detailVerts = detail->verts;
    parameters.detailVertsCount = detail->nverts;
    parameters.detailTris = detail->tris;
    parameters.detailTriCount = detail->ntris;
    parameters.walkableHeight = settings.agentHeight;
    parameters.walkableRadius = settings.agentRadius;
    parameters.walkableClimb = settings.agentMaxClimb;
    rcVcopy(parameters.bmin, polygons->bmin);
    rcVcopy(parameters.bmax, polygons->bmax);
    parameters.cs = config.cs;
    parameters.ch = config.ch;
    parameters.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&parameters, &data, &size), "the Detour data");
    // The length is given because the data can hold zero bytes; Detour's own buffer must go back
    // through dtFree.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    dtFree(data);
    return bytes;
}

REFLECT(NavMeshSettings) {
    type.field("cellSize", &NavMeshSettings::cellSize, Content)
        .field("cellHeight", &NavMeshSettings::cellHeight, Content)
        .field("agentHeight", &NavMeshSettings::agentHeight, Content)
        .field("agentRadius", &NavMeshSettings::agentRadius, Content)
        .field("agentMaxClimb", &NavMeshSettings::agentMaxClimb, Content)
        .field("agentMaxSlope", &NavMeshSettings::agentMaxSlope, Content)
        .field("regionMinSize", &NavMeshSettings::regionMinSize, Content)
        .field("regionMergeSize", &NavMeshSettings::regionMergeSize, Content)
        .field("edgeMaxLength", &NavMeshSettings::edgeMaxLength, Content)
        .field("edgeMaxError", &NavMeshSettings::edgeMaxError, Content)
        .field("detailSampleDistance", &NavMeshSettings::detailSampleDistance, Content)
        .field("detailSampleMaxError", &NavMeshSettings::detailSampleMaxError, Content);
}

}  // namespace helvon
