#pragma once

// The cells of the board as positions in board units: neighbouring centres lie 1 apart, in the six directions 0°, 60°,
// ... 300°, so that every neighbourhood of the rules can be found from distances alone.

#include <vector>

#include "engine/math/Vector.h"

namespace helvon::brisko {

enum class CellClass { Corner, Edge, Inner };

struct TGridsManager {
    std::vector<Vector3> allGrids;
    int gridInCenter = 0;                 // Where a new game puts its first piece.
    std::vector<int> gridsFor3Neighbors;  // The corners.
    std::vector<int> gridsFor4Neighbors;  // The edges.

    // A hexagon with `rings` rings of cells around the centre.
    static TGridsManager Hexagon(int rings);

    // A cell in neither list counts as an inner one.
    CellClass ClassOf(int cell) const;
};

}  // namespace helvon::brisko
