#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon {

// Beside a root canvas: says how many screen pixels make one of its units.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // Expand keeps all of the reference resolution on the screen; Shrink keeps the screen within it.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    float FactorFor(Vector2 screenSize) const;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // For a constant pixel size, and how finely text is drawn on a canvas in the world.
    Vector2 referenceResolution{720, 1280};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 for the width, 1 for the height.

private:
    void OnEnable() override;
};

}  // namespace helvon
