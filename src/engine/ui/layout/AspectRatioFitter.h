#pragma once

#include "engine/ui/layout/Layout.h"

namespace helvon {

// Gives its object the shape `aspectRatio` (width over height), as large as fits within its parent or as small as
// covers it, about its pivot: a picture drawn for one screen keeps its shape on another.
class AspectRatioFitter : public LayoutController {
public:
    enum class AspectMode { None, FitInParent, EnvelopeParent };

    void Arrange(int axis) override;
    bool SizesItself() const override { return true; }

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;
};

}  // namespace helvon
