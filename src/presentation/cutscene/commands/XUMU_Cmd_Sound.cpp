/*
 * Plays one effect sound, after asking the sound manager whether plot voices are wanted if the
 * name marks one.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Sound.h"

#include "engine/reflect/Reflect.h"
#include "presentation/cutscene/XUMU_AniEvent.h"
#include "resources/sound/SoundManager.h"
#include "shell/lua/LuaHelper.h"

namespace helvon {

namespace {

// The name's beginning decides, and case matters. "jq01" and "xm_3" count as voices, while "jq_01"
// is an ordinary effect that the voice setting does not silence.
bool IsPlotDialogue(const std::string& name) {
    return (name.starts_with("jq") && !name.starts_with("jq_")) || name.starts_with("Tobrin_warp") ||
           name.starts_with("tobrin_warp") || name.starts_with("xm_");
}

}  // namespace

emXUMU_Cmd_InitResule XUMU_Cmd_Sound::Init(Ref<XUMU_AniEvent>, const Fields& values) {
    if (values.size() < 2) return emXUMU_Cmd_InitResule::Error;
    const Ref<SoundManager> sounds = LuaHelper::GetSoundManager();
    if (!sounds) return emXUMU_Cmd_InitResule::NoAdd;
    // A voice that is switched off is skipped as a valid line, not as an Error.
    if (IsPlotDialogue(values[1]) && !sounds->GetIsPlayerPlotDialog()) return emXUMU_Cmd_InitResule::NoAdd;
    sounds->PlayEffect(values[1]);
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_Sound, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
