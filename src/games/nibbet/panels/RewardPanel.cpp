/*
 * Collects granted rewards into the list and opens the pop-up; callers without a panel at hand go
 * through the static ShowRewards.
 */
#include "games/nibbet/panels/RewardPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "games/nibbet/panels/PanelManager.h"

namespace helvon::nibbet {

void RewardPanel::Wire() {
    // Renew empties the list, so this has to run before the first Show adds its rewards.
    rewards_.Renew(_propPrefab);
    CloseWith(_rewardBtn);
}

void RewardPanel::Show(const Rewards& resList) {
    // A closed pop-up starts from an empty list; an open one keeps its items and adds to them.
    if (!IsActiveAndEnabled()) rewards_.Clear();
    for (const ResourceInfo& reward : resList) rewards_.Add(reward, _propParentTrans, true);
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPopPanel(PanelEnum::RewardPanel);
}

void RewardPanel::ShowRewards(const Rewards& resList) {
    const Ref<PanelManager> panels = PanelManager::Instance();
    if (panels && panels->RewardPanel) panels->RewardPanel->Show(resList);
}

REFLECT(RewardPanel, NibbetPanel) {
    type.field("_rewardBtn", &RewardPanel::_rewardBtn, Content)
        .field("_propParentTrans", &RewardPanel::_propParentTrans, Content)
        .field("_propPrefab", &RewardPanel::_propPrefab, Content);
}

}  // namespace helvon::nibbet
