#pragma once

#include "engine/ui/layout/Layout.h"

namespace helvon {

// Gives its object the size that its text or layout group prefers.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    void Arrange(int axis) override;
    bool SizesItself() const override { return true; }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace helvon
