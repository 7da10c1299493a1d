/*
 * Picks one of two fixed colours and sets it as the ambient light.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Light.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/lit/Lighting.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

namespace {

constexpr Color kBright{0.9F, 0.9F, 0.9F, 1};
constexpr Color kDark{0.09F, 0.09F, 0.14F, 1};

}  // namespace

emXUMU_Cmd_InitResule XUMU_Cmd_Light::Init(Ref<XUMU_AniEvent>, const Fields& values) {
    if (values.size() < 2) return emXUMU_Cmd_InitResule::Error;
    // The former light is not kept, so this command cannot bring it back; a later "Light" line can
    // only choose between these two colours.
    RenderSettings::SetAmbientLight(IsYes(values[1]) ? kBright : kDark);
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_Light, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
