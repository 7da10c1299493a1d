#include "games/nibbet/offers/ActivityPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/offers/ActivityItem.h"
#include "games/nibbet/record/PlayerManager.h"

namespace helvon::nibbet {

// A package bought here shows its claim once the purchase is credited, rather than its price again.
void ActivityPanel::OnEnable() {
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        purchases_ = players->OnPurchaseSuccessEvents.Subscribe([this] { Refresh(); });
    NibbetPanel::OnEnable();
}

void ActivityPanel::Refresh() {
    FillPlacedRows(_itemList, GameConfig::RechargeActivityList());
}

REFLECT(ActivityPanel, NibbetPanel) {
    type.field("_closeBtn", &ActivityPanel::_closeBtn, Content).field("_itemList", &ActivityPanel::_itemList, Content);
}

}  // namespace helvon::nibbet
