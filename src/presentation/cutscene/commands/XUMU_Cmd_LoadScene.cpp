#include "presentation/cutscene/commands/XUMU_Cmd_LoadScene.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scenes.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_LoadScene::Init(Ref<XUMU_AniEvent>, const Fields& values) {
    if (values.size() < 2) return emXUMU_Cmd_InitResule::Error;
    Scenes::Current().Load(values[1]);
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_LoadScene, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
