/*
 * Freezes the animations in Init, then counts frame times in a clone until the wait is over and
 * sets the speeds to 1.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Delay.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_Delay::Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) {
    const std::optional<float> seconds = values.size() >= 2 ? Number(values[1]) : std::nullopt;
    if (!seconds) return emXUMU_Cmd_InitResule::Error;
    SetAllSpeeds(*eventObject, 0);
    m_count = 0;
    m_spaceTime = *seconds;
    m_isEnd = false;
    return emXUMU_Cmd_InitResule::Add;
}

void XUMU_Cmd_Delay::Excute(Ref<XUMU_AniEvent> eventObject) {
    m_count += Time::DeltaTime();
    if (m_count < m_spaceTime) return;
    // The speed becomes 1 whatever it was before, which also ends a freeze made by "Stop". With
    // 0.5 seconds and frames of 0.2, the third call reaches 0.6 and gets here.
    SetAllSpeeds(*eventObject, 1);
    m_isEnd = true;
}

// Each clone counts from 0 by itself, so a later "Delay" line does not disturb one still running.
std::shared_ptr<XUMU_CommondLineBase> XUMU_Cmd_Delay::GetClone() {
    auto clone = std::make_shared<XUMU_Cmd_Delay>();
    clone->m_spaceTime = m_spaceTime;
    return clone;
}

REFLECT(XUMU_Cmd_Delay, XUMU_CommondLineBase) {
    using Self = XUMU_Cmd_Delay;
    type.constructor<>().field("m_count", &Self::m_count, Lua).field("m_spaceTime", &Self::m_spaceTime, Lua);
}

}  // namespace helvon
