/*
 * Delivers a paid row once the store has confirmed it: credits it to the record, saves, and then
 * refreshes whatever is open. Card rows add days to a monthly card, while other rows go through
 * PropertyBuyModel. Without a hub it does nothing.
 */
#include "games/brisko/hub/InterfaceWithOut.h"

#include "games/brisko/cards/MainUIMonthlyCardPanel.h"
#include "games/brisko/cards/MainUIWelfarePanel.h"
#include "games/brisko/cards/MonthlyCardManager.h"
#include "games/brisko/cards/TimeManager.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/shop/PropertyBuyModel.h"
#include "games/brisko/shop/PropertyWindowPanel.h"

namespace helvon::brisko {

void InterfaceWithOut::OnRechargeComplete(const PropertyInfomation& row) const {
    GlobalManager* hub = GlobalManager::Instance();
    if (!hub) return;
    GameDataManager& record = hub->Record();
    // A card starts on the device's date until the date service says otherwise.
    std::vector<int> capped;
    // An id from 5 to 7 without a card row falls to the else branch, like a plain prop.
    if (const CardRow* card = row.id >= 5 && row.id <= 7 ? hub->Tables().Card(row.id) : nullptr) {
        const std::string device = hub->timeManager.DeviceDate();
        hub->monthlyCardManager.AddMonthlyCardDay(record, *card, device);
        // Comes after AddMonthlyCardDay, because the correction looks the card up in the record.
        hub->CorrectCardStartSoon(row.id, device);
    } else {
        PropertyBuyModel::CreditPurchase(record, row, hub->Tables(), capped);
    }
    hub->SaveRecord();
    // A card counts as one: id 6 gives {6, 1}, while other rows carry their configureSoldNumber.
    const Grant got{row.id, row.id >= 5 && row.id <= 7 ? 1 : row.configureSoldNumber};
    if (const Ref<PropertyWindowPanel> window = PropertyWindowPanel::Open())
        window->ShowOrHideRewardWindow(true, {got});
    else
        hub->ShowTextTip("Purchase complete: " + row.name);
    // The list is still empty after a card, and then no tip is started.
    hub->ShowCappedTipSoon(capped);
    if (GameUIManager* screens = GameUIManager::Instance()) screens->UpdatePropertyNumberUI();
    if (MainUIManager* menu = MainUIManager::Instance()) {
        menu->UpdateAllUINumber();
        if (menu->mainUIMonthlyCardPanel) menu->mainUIMonthlyCardPanel->Refresh();
        if (menu->mainUIWelfarePanel) menu->mainUIWelfarePanel->ShowPackages();
    }
}
}  // namespace helvon::brisko
