/*
 * Builds a hexagonal board from axial coordinates q and r, row by row, and sorts its rim cells
 * into corners and edges by index.
 */
#include "games/brisko/board/TGridsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace helvon::brisko {

TGridsManager TGridsManager::Hexagon(int rings) {
    TGridsManager layout;
    const float rowHeight = std::sqrt(3.0F) / 2;
    for (int r = -rings; r <= rings; ++r) {
        for (int q = -rings; q <= rings; ++q) {
            const int s = -q - r;
            if (std::abs(s) > rings) continue;
            const int index = static_cast<int>(layout.allGrids.size());
            // Each row shifts by half a cell: q 0, r 1 lands at (0.5, 0.866), exactly one unit
            // from the centre.
            layout.allGrids.push_back(
                {static_cast<float>(q) + static_cast<float>(r) / 2, static_cast<float>(r) * rowHeight, 0});
            if (q == 0 && r == 0) layout.gridInCenter = index;
            // With two rings, (2, 0, -2) touches the rim in two coordinates and is a corner; (1,
            // 1, -2) touches it once and is an edge.
            const int onRim = (std::abs(q) == rings) + (std::abs(r) == rings) + (std::abs(s) == rings);
            if (rings > 0 && onRim == 2) layout.gridsFor3Neighbors.push_back(index);
            if (rings > 0 && onRim == 1) layout.gridsFor4Neighbors.push_back(index);
        }
    }
    return layout;
}

CellClass TGridsManager::ClassOf(int cell) const {
    if (std::ranges::find(gridsFor3Neighbors, cell) != gridsFor3Neighbors.end()) return CellClass::Corner;
    if (std::ranges::find(gridsFor4Neighbors, cell) != gridsFor4Neighbors.end()) return CellClass::Edge;
    return CellClass::Inner;
}

}  // namespace helvon::brisko
