/*
 * Ramps the time scale from one value up to another over several frames. Init sets the start and
 * the shared object itself then does the stepping, so all "Time" lines use the same state and a
 * new one restarts a ramp that is still running.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Time.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_Time::Init(Ref<XUMU_AniEvent>, const Fields& values) {
    if (values.size() < 4) return emXUMU_Cmd_InitResule::Error;
    const std::optional<float> start = Number(values[1]);
    const std::optional<float> target = Number(values[2]);
    const std::optional<float> rate = Number(values[3]);
    if (!start || !target || !rate) return emXUMU_Cmd_InitResule::Error;
    try {
        // Comes before the fields are stored, so a start that the clock refuses leaves the state
        // of a running ramp alone.
        Time::SetTimeScale(*start);
    } catch (const Error&) {
        return emXUMU_Cmd_InitResule::Error;
    }
    m_timeScale_1 = *start;
    m_timeScale_2 = *target;
    m_timeScaleStep = *rate;
    m_timeScaleSpeedCount = *start;
    // The shared object still carries the end mark of its last ramp or of "TimeClose", and would
    // otherwise do nothing.
    m_isEnd = false;
    return emXUMU_Cmd_InitResule::Add;
}

void XUMU_Cmd_Time::Excute(Ref<XUMU_AniEvent>) {
    // Once "TimeClose" has ended the ramp, a further call must not overwrite the scale it has set.
    if (m_isEnd) return;
    float value = m_timeScaleSpeedCount + m_timeScaleStep * Time::DeltaTime();
    // With start 0.2, rate 0.5 and a frame of 0.1 s the value is 0.25. A target at or below the
    // start is taken in the first step, unless a negative rate has already brought the value under
    // it.
    if (value >= m_timeScale_2) {
        value = m_timeScale_2;
        m_isEnd = true;
    }
    m_timeScaleSpeedCount = value;
    try {
        Time::SetTimeScale(value);
    } catch (const Error& error) {
        // A ramp that leaves the clock's range ends where it stands.
        Log::Warning("\"Time\" stops: {}", error.what());
        m_isEnd = true;
    }
}

std::shared_ptr<XUMU_CommondLineBase> XUMU_Cmd_Time::GetClone() {
    return std::static_pointer_cast<XUMU_CommondLineBase>(shared_from_this());
}

REFLECT(XUMU_Cmd_Time, XUMU_CommondLineBase) {
    using Self = XUMU_Cmd_Time;
    type.constructor<>()
        .field("m_timeScale_1", &Self::m_timeScale_1, Lua)
        .field("m_timeScale_2", &Self::m_timeScale_2, Lua)
        .field("m_timeScaleStep", &Self::m_timeScaleStep, Lua)
        .field("m_timeScaleSpeedCount", &Self::m_timeScaleSpeedCount, Lua);
}

}  // namespace helvon
