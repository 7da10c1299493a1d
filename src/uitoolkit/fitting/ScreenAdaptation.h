#pragma once

// Stretches or resizes its rectangle once for the shape of the screen, and again, in the modes Fill and TopBlack, when
// the device reports a notch. The measurements are shared and taken at the first fitting of a run, so on a screen
// that is wider than the design only that first rectangle is fitted.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon {

class ScreenAdaptation : public Component {
public:
    enum class EAdaptationMode {
        FillParent,
        FillPreserveAspect,
        HeightAspect,
        WidthAspect,
        TiledHeight,
        TiledWidth,
        AutoAspect,
        TopBlack,
        Fill,
    };

    static void ReceiveNotchFitMsg(int notchHeight);
    // Whether the screen is wider than the design; false until the measurements are taken.
    static bool IsLandSpace();
    static bool IsNoNeedAdaptation();
    // Whether a rectangle of that size has the screen's shape already.
    static bool IsFamiliat(Vector2 sizeDelta);

    // Fits another object, or this one, and makes that mode this component's.
    void Set(Ref<SceneObject> rectObj, int mode);
    // Fits this object again if that is its mode.
    void Reset(EAdaptationMode mode);

    EAdaptationMode mAdaptationMode = EAdaptationMode::FillParent;
    bool mApplyOffset = true;

private:
    void OnUpdate() override;
    void Apply(Transform& rect) const;

    bool isInitialized_ = false;
    Vector2 originalSize_;
};

}  // namespace helvon
