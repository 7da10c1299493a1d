/*
 * Finds a cast member's clip and stops it, within Init.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_StopAni.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/animation/Animation.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_StopAni::Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) {
    if (values.size() < 3) return emXUMU_Cmd_InitResule::Error;
    const Ref<SceneObject> member = Member(*eventObject, values[1]);
    const Ref<Animation> animation = member ? member->GetComponent<Animation>() : nullptr;
    // The clip is looked up first so that a name the animation does not have is reported as an
    // Error. A member without an animation gets the same answer.
    if (!animation || !animation->GetState(values[2])) return emXUMU_Cmd_InitResule::Error;
    animation->Stop(values[2]);
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_StopAni, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
