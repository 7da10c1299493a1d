/*
 * Shows the goods of a grant as a row of icons. Show stores the lists, switches the pop-up on and
 * has Fill copy the icon template once per entry; the icons are removed again when the pop-up is
 * disabled.
 */
#include "games/jovara/panels/CongratulationsPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/PanelManager.h"

namespace helvon::jovara {

void CongratulationsPanel::Wire() {
    icon_ = PanelManager::GetDaoju();
    CloseWith(ButtonAt(*this, "Container/GetBtn"));
}

void CongratulationsPanel::Show(std::vector<ResourceTypeEnum> resTypes, std::vector<int> counts) {
    const Ref<PanelManager> panels = PanelManager::Instance();
    const Ref<CongratulationsPanel> panel = panels ? panels->CongratulationsPanel : nullptr;
    if (!panel) return;
    panel->mTypes = std::move(resTypes);
    panel->mCounts = std::move(counts);
    panel->GetObject().SetActive(true);
    // Runs after the lists are stored, since Fill reads them from the panel.
    panel->Fill();
}

void CongratulationsPanel::Fill() {
    // Removes the earlier icons first, so that a second grant shown while the pop-up is still open
    // replaces them instead of adding to them.
    ClearIcons();
    if (!icon_ || !mParent) return;
    for (size_t i = 0; i < mTypes.size() && i < mCounts.size(); ++i) {
        const Ref<SceneObject> icon = icon_->Instantiate(mParent);
        // The copy is switched on explicitly, so the template itself can stay inactive.
        icon->SetActive(true);
        FillRewardIcon(*icon, mTypes[i], mCounts[i]);
    }
}

void CongratulationsPanel::ClearIcons() {
    if (!mParent) return;
    for (const Ref<Transform> child : mParent->Children()) DestroyImmediate(&child->GetObject());
}

REFLECT(CongratulationsPanel, JovaraPanel) {
    type.field("mParent", &CongratulationsPanel::mParent, Content);
}

}  // namespace helvon::jovara
