/*
 * Works out how many screen pixels make one canvas unit, as a fixed factor or from the screen's
 * ratio to the reference resolution. Enabling the component fits the canvas on the same object at
 * once, and the rest registers the settings for content and Lua.
 */
#include "engine/ui/graphics/CanvasScaler.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Canvas.h"

namespace helvon {

float CanvasScaler::FactorFor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // The floor of 1 keeps a zero or negative reference side from dividing by zero or flipping the
    // sign.
    const float byWidth = screenSize.x / std::max(1.0F, referenceResolution.x);
    const float byHeight = screenSize.y / std::max(1.0F, referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
    // A geometric mean, so that twice the width and half the height cancel out.
    const float match = Clamp01(matchWidthOrHeight);
    // On a 1440 by 1280 screen with the default reference the ratios are 2 and 1, so a match of
    // 0.5 gives about 1.41.
    return std::pow(byWidth, 1 - match) * std::pow(byHeight, match);
}

void CanvasScaler::OnEnable() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

REFLECT(CanvasScaler::ScaleMode) {
    type.values({"ConstantPixelSize", "ScaleWithScreenSize"});
}

REFLECT(CanvasScaler::ScreenMatchMode) {
    type.values({"MatchWidthOrHeight", "Expand", "Shrink"});
}

REFLECT(CanvasScaler, Component) {
    type.field("uiScaleMode", &CanvasScaler::uiScaleMode, Content | Lua)
        .field("scaleFactor", &CanvasScaler::scaleFactor, Content | Lua)
        .field("referenceResolution", &CanvasScaler::referenceResolution, Content | Lua)
        .field("screenMatchMode", &CanvasScaler::screenMatchMode, Content | Lua)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, Content | Lua);
}

}  // namespace helvon
