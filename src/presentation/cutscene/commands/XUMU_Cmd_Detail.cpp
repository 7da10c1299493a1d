/*
 * Checks the line's length for its mode, then opens or closes the overlay's character card.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Detail.h"

#include "engine/reflect/Reflect.h"
#include "presentation/cutscene/XUMU_AniEvent.h"
#include "presentation/cutscene/XuMuUI.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_Detail::Init(Ref<XUMU_AniEvent>, const Fields& values) {
    if (values.size() < 2) return emXUMU_Cmd_InitResule::Error;
    const bool isShown = values[1] == "show";
    // Name, mode and five text ids make 7 fields. This is tested before the overlay is looked up,
    // so a short line is an Error even when there is no overlay.
    if (isShown && values.size() < 7) return emXUMU_Cmd_InitResule::Error;
    const Ref<XuMuUI> overlay = XuMuUI::Instance();
    if (!overlay) return emXUMU_Cmd_InitResule::NoAdd;
    if (isShown) {
        overlay->ShowDetail(values[2], values[3], values[4], values[5], values[6]);
    } else {
        overlay->CloseDetail();
    }
    // The card stays open until something closes it; the command does not wait for that.
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_Detail, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
