/*
 * Switches one cast member on or off within Init and leaves the player nothing to run afterwards.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Active.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_Active::Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) {
    if (values.size() < 3) return emXUMU_Cmd_InitResule::Error;
    const Ref<SceneObject> member = Member(*eventObject, values[1]);
    if (!member) return emXUMU_Cmd_InitResule::Error;
    // Only the exact word "yes" shows the member; "no", "Yes" or an empty field hides it.
    member->SetActive(IsYes(values[2]));
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_Active, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
