/*
 * Starts or stops the background music through the sound manager, within Init.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Music.h"

#include "engine/reflect/Reflect.h"
#include "presentation/cutscene/XUMU_AniEvent.h"
#include "resources/sound/SoundManager.h"
#include "shell/lua/LuaHelper.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_Music::Init(Ref<XUMU_AniEvent>, const Fields& values) {
    if (values.size() < 2) return emXUMU_Cmd_InitResule::Error;
    const bool isOn = IsYes(values[1]);
    // Only "yes" needs a name, and the test comes before the manager is looked up, so a line
    // without one is an Error in any case.
    if (isOn && values.size() < 3) return emXUMU_Cmd_InitResule::Error;
    const Ref<SoundManager> sounds = LuaHelper::GetSoundManager();
    if (!sounds) return emXUMU_Cmd_InitResule::NoAdd;
    if (isOn) {
        sounds->PlayBacksound(values[2], true);
    } else {
        // Any mode other than "yes" ends up here, not just "no".
        sounds->StopBacksound();
    }
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_Music, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
