/*
 * Draws the card window and carries out its claims against the game record. Start and Refresh draw
 * at once with the device's date, while opening, closing and claiming first wait in a coroutine
 * for the time manager's date. Each redraw passes through InitMonthlyCardData, which refills the
 * items and so resets the state that their buttons act on.
 */
#include "games/brisko/cards/MainUIMonthlyCardPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/brisko/cards/MainUIMonthlyCardItem.h"
#include "games/brisko/cards/MonthlyCardManager.h"
#include "games/brisko/cards/TimeManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/shop/PropertyWindowPanel.h"

namespace helvon::brisko {

void MainUIMonthlyCardPanel::OnCreate() {
    if (MainUIManager* menu = MainUIManager::Instance())
        menu->mainUIMonthlyCardPanel = Ref<MainUIMonthlyCardPanel>(this);
}

void MainUIMonthlyCardPanel::OnStart() {
    if (monthlyCard) monthlyCard->SetActive(false);
    Refresh();
}

void MainUIMonthlyCardPanel::Refresh() {
    InitMonthlyCardData(GlobalManager::Instance()->timeManager.DeviceDate());
}

void MainUIMonthlyCardPanel::ShowOrHideMonthlyCard(bool show) {
    if (monthlyCard) monthlyCard->SetActive(show);
    // The count starts on hiding as well as on showing, and the window changes without waiting for
    // the date.
    StartTask(UpdateMonthlyCardDay());
}

Task MainUIMonthlyCardPanel::UpdateMonthlyCardDay() {
    std::string today;
    // The callback writes into a local of this coroutine, which stays alive across the wait; the
    // steps below need the date and so come after it.
    co_await GlobalManager::Instance()->timeManager.GetCurrentTime([&today](const std::string& date) { today = date; });
    GlobalManager* hub = GlobalManager::Instance();
    hub->monthlyCardManager.ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(hub->Record(), today);
    hub->SaveRecord();
    InitMonthlyCardData(today);
}

void MainUIMonthlyCardPanel::InitMonthlyCardData(const std::string& today) {
    const std::vector<CardRow>& cards = GlobalManager::Instance()->Tables().cards;
    // Items and cards pair up by index, and the shorter list sets the end: three items with two
    // cards leave the third item untouched.
    for (size_t index = 0; index < monthlyCardLists.size() && index < cards.size(); ++index)
        if (const Ref<MainUIMonthlyCardItem> item = monthlyCardLists[index])
            item->InitItem(cards[index], today, Ref<MainUIMonthlyCardPanel>(this));
}

void MainUIMonthlyCardPanel::ClaimSoon(int cardId) {
    StartTask(Claim(cardId));
}

Task MainUIMonthlyCardPanel::Claim(int cardId) {
    std::string today;
    co_await GlobalManager::Instance()->timeManager.GetCurrentTime([&today](const std::string& date) { today = date; });
    UpdateAfterClaim(cardId, today);
}

void MainUIMonthlyCardPanel::UpdateAfterClaim(int cardId, const std::string& today) {
    GlobalManager* hub = GlobalManager::Instance();
    const CardRow* card = hub->Tables().Card(cardId);
    if (!card) return;
    std::vector<int> overflowing;
    // Only a Claimed result saves the record and refreshes the menu's numbers. Overflow uses the
    // ids gathered in the list for its tip, and the other two results show no message.
    switch (hub->monthlyCardManager.ClaimMonthlyCardReward(hub->Record(), *card, today, hub->Tables(), overflowing)) {
        case ClaimResult::Claimed:
            hub->SaveRecord();
            if (MainUIManager* menu = MainUIManager::Instance()) menu->UpdateAllUINumber();
            if (const Ref<PropertyWindowPanel> got = PropertyWindowPanel::Open())
                got->ShowOrHideRewardWindow(true, card->claimPropertyLists);
            else
                hub->ShowTextTip("Claimed the rewards of the " + card->name);
            break;
        case ClaimResult::Overflow: hub->ShowTextTip(MonthlyCardManager::LimitTip(overflowing, hub->Tables())); break;
        case ClaimResult::AlreadyClaimed:
        case ClaimResult::NoDays: break;
    }
    // Redrawn after a refusal too: an item drawn with the device's date may have offered a claim
    // that this day does not allow.
    InitMonthlyCardData(today);
}

REFLECT(MainUIMonthlyCardPanel, Component) {
    type.field("monthlyCard", &MainUIMonthlyCardPanel::monthlyCard, Content)
        .field("monthlyCardLists", &MainUIMonthlyCardPanel::monthlyCardLists, Content)
        .method("ShowOrHideMonthlyCard", &MainUIMonthlyCardPanel::ShowOrHideMonthlyCard, Content);
}

}  // namespace helvon::brisko
