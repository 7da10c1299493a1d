/*
 * Looks up a cast member's clip, sets its wrap mode and starts it in one step.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_PlayAni.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/animation/Animation.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_PlayAni::Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) {
    if (values.size() < 4) return emXUMU_Cmd_InitResule::Error;
    const Ref<SceneObject> member = Member(*eventObject, values[1]);
    const Ref<Animation> animation = member ? member->GetComponent<Animation>() : nullptr;
    const std::shared_ptr<AnimationState> state = animation ? animation->GetState(values[2]) : nullptr;
    // One test covers a bad index, a member without an animation and an unknown clip, since each
    // leaves the state empty.
    if (!state) return emXUMU_Cmd_InitResule::Error;
    state->wrapMode = XUMU_AniEvent::WrapModeConvert(values[3]);
    // Exactly five fields with "1" last start the clip at once. Four fields, another last field or
    // a sixth field lead to the fade.
    if (values.size() == 5 && values[4] == "1") {
        animation->Play(values[2]);
    } else {
        animation->CrossFade(values[2], Animation::kDefaultFade);
    }
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_PlayAni, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
