/*
 * Sets the game's time scale within Init, either to a given number or back to 1.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Slow.h"

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_Slow::Init(Ref<XUMU_AniEvent>, const Fields& values) {
    if (values.size() < 2) return emXUMU_Cmd_InitResule::Error;
    // Tested before the scale is read, so "Slow,no" needs no third field. Any word but "yes"
    // resets.
    if (!IsYes(values[1])) {
        Time::SetTimeScale(1);
        return emXUMU_Cmd_InitResule::NoAdd;
    }
    const std::optional<float> scale = values.size() >= 3 ? Number(values[2]) : std::nullopt;
    if (!scale) return emXUMU_Cmd_InitResule::Error;
    try {
        Time::SetTimeScale(*scale);
    } catch (const Error&) {
        // A number that parses can still be refused by the clock, and then counts as a broken
        // line.
        return emXUMU_Cmd_InitResule::Error;
    }
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_Slow, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
