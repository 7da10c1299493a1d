/*
 * Ends the cut-scene from its own script, doing the same work as the overlay's skip button. It
 * reads no fields, so extra ones do no harm.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Exit.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "presentation/cutscene/XUMU_AniEvent.h"
#include "presentation/cutscene/XuMuUI.h"
#include "shell/util/Util.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_Exit::Init(Ref<XUMU_AniEvent>, const Fields&) {
    Time::SetTimeScale(1);
    Util::CallMethod("SceneGuideManager", "OnSceneEnd");
    Util::CallMethod("AnimJuQingManager", "OnSceneEnd");
    // The overlay is optional: without one, the time scale and the Lua calls have still been dealt
    // with.
    if (const Ref<XuMuUI> overlay = XuMuUI::Instance()) overlay->GetObject().SetActive(false);
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_Exit, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
