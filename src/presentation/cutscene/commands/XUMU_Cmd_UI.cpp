/*
 * Shows a line from one of the player's two static lists on the overlay, or hides the dialogue
 * line. Dialogue entries are text ids that the overlay translates; centre entries are shown as
 * they are.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_UI.h"

#include "engine/reflect/Reflect.h"
#include "presentation/cutscene/XUMU_AniEvent.h"
#include "presentation/cutscene/XuMuUI.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_UI::Init(Ref<XUMU_AniEvent>, const Fields& values) {
    if (values.size() < 3) return emXUMU_Cmd_InitResule::Error;
    const Ref<XuMuUI> overlay = XuMuUI::Instance();
    // Handled before the index is parsed, so hiding works with any index. The bars and the centre
    // text are left alone.
    if (!IsYes(values[2])) {
        if (overlay) overlay->SetTextActive(false);
        return emXUMU_Cmd_InitResule::NoAdd;
    }
    // The number of fields decides, not the content of the fourth.
    const bool isCentre = values.size() >= 4;
    const std::vector<std::string>& lines =
        isCentre ? XUMU_AniEvent::StaticCenterContent : XUMU_AniEvent::StaticDialogue;
    // An index that names no line is no broken line: nothing is shown.
    const std::optional<int> index = Integer(values[1]);
    if (!index || *index < 0 || static_cast<size_t>(*index) >= XUMU_AniEvent::StaticDialogue.size() ||
        static_cast<size_t>(*index) >= lines.size() || !overlay)
        return emXUMU_Cmd_InitResule::NoAdd;
    if (isCentre) {
        // Each form clears the other's text first, so the two are not on screen together.
        overlay->SetTextActive(false);
        overlay->ShowCenter(lines[*index]);
    } else {
        overlay->SetCenterActive(false);
        overlay->ShowText(lines[*index]);
    }
    return emXUMU_Cmd_InitResule::NoAdd;
}

REFLECT(XUMU_Cmd_UI, XUMU_CommondLineBase) {
    type.constructor<>();
}

}  // namespace helvon
