/*
 * Ends the "Time" ramp through the shared object that the player keeps under that name.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_TimeClose.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_TimeClose::Init(Ref<XUMU_AniEvent> eventObject, const Fields&) {
    // Without the end mark the ramp's next step would replace the 1 set below. With no such
    // command, only the scale is reset.
    if (const std::shared_ptr<XUMU_CommondLineBase> ramp = eventObject->GetCmd("Time")) ramp->SetEnd(true);
    Time::SetTimeScale(1);
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_TimeClose, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
