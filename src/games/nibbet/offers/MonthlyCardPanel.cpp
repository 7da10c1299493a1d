/*
 * Puts the month-card table into the rows placed in the scene whenever the pop-up refreshes,
 * pairing them by index; a surplus row or entry is passed over.
 */
#include "games/nibbet/offers/MonthlyCardPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/offers/MonthlyCardItem.h"

namespace helvon::nibbet {

void MonthlyCardPanel::Refresh() {
    FillPlacedRows(_cardItemList, GameConfig::MonthCardList());
}

REFLECT(MonthlyCardPanel, OfferPanel) {
    type.field("_closeBtn", &MonthlyCardPanel::_closeBtn, Content)
        .field("_cardItemList", &MonthlyCardPanel::_cardItemList, Content);
}

}  // namespace helvon::nibbet
