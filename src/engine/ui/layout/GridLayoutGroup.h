#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace helvon {

// Children in cells of one size, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Arrange(int axis) override;
    float PreferredSize(int axis) const override;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

private:
    int Columns(int members) const;
    float Extent(int axis, int members) const;
};

}  // namespace helvon
