/*
 * Passes a scene name on to the resource manager and keeps no state of its own about the load.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_LoadScene.h"

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "presentation/cutscene/XUMU_AniEvent.h"
#include "resources/ResourceManager.h"
#include "shell/lua/LuaHelper.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_LoadScene::Init(Ref<XUMU_AniEvent>, const Fields& values) {
    if (values.size() < 2) return emXUMU_Cmd_InitResule::Error;
    const Ref<ResourceManager> resources = LuaHelper::GetResManager();
    // A missing manager throws here, unlike a missing sound manager in "Music" or "Sound", where
    // the line is simply passed over.
    if (!resources) throw Error("the cut-scene's \"Scene\" needs the resource manager");
    resources->LoadLevelAdd(values[1], {});
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_LoadScene, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
