/*
 * Sets all animation speeds to 0 or 1 at once. No later step undoes a freeze, so it lasts until
 * another command, such as "Stop,no" or an ending "Delay", sets the speeds.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Stop.h"

#include "engine/reflect/Reflect.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_Stop::Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) {
    if (values.size() < 2) return emXUMU_Cmd_InitResule::Error;
    SetAllSpeeds(*eventObject, IsYes(values[1]) ? 0 : 1);
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_Stop, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
