/*
 * Times one floating value against the real clock, so a change of game speed does not affect it.
 * ResetTime sets the start from which the ages are measured, and the header's CanDelete and
 * IsPassAcaleTime compare those ages with their limits.
 */
#include "presentation/hud/HudFont.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "presentation/hud/HUDText.h"

namespace helvon {

float HudFont::GetCurrentTime(float rate) const {
    // With a start at 100, a clock of 102 and a rate of 1.5, the age is 3.
    return (Time::RealtimeSinceStartup() - time) * rate;
}

float HudFont::GetCreateTime() const {
    return Time::RealtimeSinceStartup() - time;
}

void HudFont::ResetTime() {
    time = Time::RealtimeSinceStartup();
    // Uses the current stay, so set stay before the reset: a start at 100 with a stay of 0.5 gives
    // 100.5.
    movementStart = time + stay;
}

void HudFont::Clear() {
    // The times and the content keep their values; ResetTime is still needed for a new start.
    objHud = nullptr;
    images.clear();
    m_acAlphaCurve_Current = m_acPathCurve_x_Current = m_acPathCurve_y_Current = m_acScaleCurve_Current = {};
}

REFLECT(HudFont, Object) {
    type.constructor<>()
        .field("time", &HudFont::time, Lua)
        .field("stay", &HudFont::stay, Lua)
        .field("objHud", &HudFont::objHud, Lua)
        .field("images", &HudFont::images, Lua)
        .field("content", &HudFont::content, Lua)
        .field("m_acAlphaCurve_Current", &HudFont::m_acAlphaCurve_Current, Lua)
        .field("m_acPathCurve_x_Current", &HudFont::m_acPathCurve_x_Current, Lua)
        .field("m_acPathCurve_y_Current", &HudFont::m_acPathCurve_y_Current, Lua)
        .field("m_acScaleCurve_Current", &HudFont::m_acScaleCurve_Current, Lua)
        .field("acTotalTime", &HudFont::acTotalTime, Lua)
        .field("movementStart", &HudFont::movementStart, Lua)
        .extension(
            "GetCurrentTime", [](const HudFont& self) { return self.GetCurrentTime(HUDText::Shared().CurveRate()); },
            Lua)
        .method("GetCreateTime", &HudFont::GetCreateTime, Lua)
        .extension(
            "CanDelete", [](const HudFont& self) { return self.CanDelete(HUDText::Shared().CurveRate()); }, Lua)
        .method("IsPassAcaleTime", &HudFont::IsPassAcaleTime, Lua)
        .method("ResetTime", &HudFont::ResetTime, Lua)
        .method("Clear", &HudFont::Clear, Lua);
}

}  // namespace helvon
