/*
 * Passes the recharge activity table to the rows listed in `_itemList` at each refresh; the rows
 * themselves come from the scene through the reflected field.
 */
#include "games/nibbet/offers/ActivityPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/offers/ActivityItem.h"

namespace helvon::nibbet {

void ActivityPanel::Refresh() {
    FillPlacedRows(_itemList, GameConfig::RechargeActivityList());
}

REFLECT(ActivityPanel, OfferPanel) {
    type.field("_closeBtn", &ActivityPanel::_closeBtn, Content).field("_itemList", &ActivityPanel::_itemList, Content);
}

}  // namespace helvon::nibbet
