#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace helvon {

// One floating value: its word, its curves and its times, on the real clock.
class HudFont : public Object {
public:
    static constexpr float kScaleTime = 0.3F;

    // Since the entry began, on the real clock, faster by `rate`. Lua asks with the rate of the shared switches.
    float GetCurrentTime(float rate = 1) const;
    float GetCreateTime() const;
    bool CanDelete(float rate = 1) const { return GetCurrentTime(rate) > acTotalTime; }
    bool IsPassAcaleTime() const { return GetCreateTime() > kScaleTime; }
    void ResetTime();
    void Clear();

    float time = 0;
    float stay = 0;
    Ref<SceneObject> objHud;
    std::vector<Ref<Image>> images;
    std::string content;
    Curve m_acAlphaCurve_Current;
    Curve m_acPathCurve_x_Current;
    Curve m_acPathCurve_y_Current;
    Curve m_acScaleCurve_Current;
    float acTotalTime = 0;
    float movementStart = 0;
};

}  // namespace helvon
