#pragma once

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"

namespace helvon {

// How a navigation mesh is baked, in world units and degrees.
struct NavMeshSettings {
    float cellSize = 0.3F;
    float cellHeight = 0.2F;
    float agentHeight = 2;
    float agentRadius = 0.5F;
    float agentMaxClimb = 0.9F;
    float agentMaxSlope = 45;
    float regionMinSize = 8;
    float regionMergeSize = 20;
    float edgeMaxLength = 12;
    float edgeMaxError = 1.3F;
    float detailSampleDistance = 6;
    float detailSampleMaxError = 1;
};

// Triangles in the world, clockwise seen from their front, of which the gentle slopes that face up can be walked and
// the rest stand in the way.
struct NavGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    void Add(const std::vector<Vector3>& more, const std::vector<int>& corners);
    // The six faces of a box in its own space, placed by the matrix.
    void AddBox(const Bounds& box, const Matrix4& toWorld);
};

// The navigation mesh of that ground, as the bytes that NavMeshData holds. Throws for empty ground, a corner that
// names no vertex, or ground on which an agent finds no room.
std::string BakeNavMesh(const NavGeometry& ground, const NavMeshSettings& settings);

}  // namespace helvon
