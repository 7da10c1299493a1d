#pragma once

#include "engine/world/navigation/NavMeshSurface.h"

namespace helvon {

// Lays a square floor of the given half side under the surface, with a wall ten long, two high and one thick across
// its middle, and bakes the surface's navigation mesh.
void LayWalledFloor(NavMeshSurface& surface, float halfSide);

}  // namespace helvon
