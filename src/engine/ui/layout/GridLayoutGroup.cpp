/*
 * Lays members out in a grid by deriving a column and a row from each index. Columns settles the
 * shape, Extent turns it into a length, and both Arrange and PreferredSize use these, so the size
 * asked for matches the cells placed.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

// 7 members in lines of 3 need (7 - 1) / 3 + 1 = 3 lines. A divisor below 1 counts as 1.
int DivideRoundingUp(int count, int divisor) {
    return count == 0 ? 0 : (count - 1) / std::max(1, divisor) + 1;
}

}  // namespace

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<Transform*>& members = Members();
    const int columns = Columns(Count(members));
    const float start = AlignedStart(axis, Extent(axis, Count(members)));
    for (int i = 0; i < Count(members); ++i) {
        // With 3 columns, member 5 stands in column 2 of row 1, both counted from 0.
        const int line = axis == 0 ? i % columns : i / columns;
        Place(*members[i], axis, start + static_cast<float>(line) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    return Extent(axis, Count(Members())) + PaddingAlong(axis);
}

int GridLayoutGroup::Columns(int members) const {
    int columns = constraintCount;
    if (constraint == Constraint::FixedRowCount) columns = DivideRoundingUp(members, constraintCount);
    // The last column needs no gap after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing
    // a column that just fits.
    if (constraint == Constraint::Flexible)
        columns = FloorToInt((Room(0) + spacing.x + 1e-3F) / (cellSize + spacing).x);
    // At least 1, because Arrange divides by it.
    return Clamp(columns, 1, std::max(1, members));
}

float GridLayoutGroup::Extent(int axis, int members) const {
    if (members == 0) return 0;
    const int lines = axis == 0 ? Columns(members) : DivideRoundingUp(members, Columns(members));
    // Three lines of 100 with gaps of 10 take 3 * 110 - 10 = 320.
    return static_cast<float>(lines) * (cellSize + spacing)[axis] - spacing[axis];
}

REFLECT(GridLayoutGroup::Constraint) {
    type.exported().values({"Flexible", "FixedColumnCount", "FixedRowCount"});
}

REFLECT(GridLayoutGroup, LayoutGroup) {
    type.field("cellSize", &GridLayoutGroup::cellSize, Content | Lua)
        .field("spacing", &GridLayoutGroup::spacing, Content | Lua)
        .field("constraint", &GridLayoutGroup::constraint, Content | Lua)
        .field("constraintCount", &GridLayoutGroup::constraintCount, Content | Lua);
}

}  // namespace helvon
