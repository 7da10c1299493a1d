/*
 * Gives the free revive of the day and shows how many revives the player owns against the cap. On
 * start the panel hides its window, fills in the numbers and starts a task that waits a few
 * frames, asks the hub's time manager for the date and hands it to the gift check. That check
 * compares the date with the one in the player record, so the record alone decides whether a
 * revive is due.
 */
#include "games/brisko/menu/MainUIBackLifePanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/cards/TimeManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/shop/MainUIShopPanel.h"
#include "games/brisko/shop/PropertyBuyModel.h"

namespace helvon::brisko {
namespace {

// The revive's item id, the same 1 that GameDataManager::PropCount maps to backLifePropertyNumber.
constexpr int kRevive = 1;
constexpr int kFramesBeforeTheGift = 4;

}  // namespace

void MainUIBackLifePanel::OnCreate() {
    if (MainUIManager* menu = MainUIManager::Instance()) menu->mainUIBackLifePanel = Ref<MainUIBackLifePanel>(this);
}

void MainUIBackLifePanel::OnStart() {
    if (backLife) backLife->SetActive(false);
    UpdateNumberData();
    StartTask(AskForTheDay());
}

Task MainUIBackLifePanel::AskForTheDay() {
    for (int frame = 0; frame < kFramesBeforeTheGift; ++frame) co_await EndOfFrame();
    std::string today;
    // The coroutine's frame keeps today alive across the wait, so the callback can write to it by
    // reference.
    co_await GlobalManager::Instance()->timeManager.GetCurrentTime([&today](const std::string& date) { today = date; });
    EverydayGetBackLife(today);
}

// Dates are compared for equality only. A fresh record holds kNoDate, "3000-12-31", which differs
// from the current day, so a new player gets the revive at the first check.
void MainUIBackLifePanel::EverydayGetBackLife(const std::string& time) {
    GlobalManager* hub = GlobalManager::Instance();
    GameDataManager& record = hub->Record();
    if (record.lastEverydayGetBackLifeTime != time) {
        // The day counts as used also when the revives are at their cap and nothing is added.
        record.lastEverydayGetBackLifeTime = time;
        const std::vector<int> capped = PropertyBuyModel::OnBuy(record, {{kRevive, 1}}, 0, hub->Tables());
        // The date and the revive are both in the record by now, so one save covers the two.
        hub->SaveRecord();
        if (MainUIManager* menu = MainUIManager::Instance()) menu->UpdateAllUINumber();
        if (capped.empty()) hub->ShowTextTip("Daily gift: a free revive!");
        hub->ShowCappedTipSoon(capped);
    }
    UpdateNumberData();
}

void MainUIBackLifePanel::ShowOrHideBackLife(bool show) {
    if (backLife) backLife->SetActive(show);
    if (show) UpdateNumberData();
}

void MainUIBackLifePanel::UpdateNumberData() {
    GlobalManager* hub = GlobalManager::Instance();
    if (!hub) return;
    if (currentNumberText) currentNumberText->SetText(std::to_string(hub->Record().backLifePropertyNumber));
    if (maxNumberText)
        maxNumberText->SetText(std::to_string(MaxNumberOf(hub->Tables().propertyMaxNumber, PropertyType::backLife)));
}

// The revive panel closes even when no shop panel has registered with the menu.
void MainUIBackLifePanel::OnOkButtonClick() {
    if (const Ref<MainUIShopPanel> shop = MainUIManager::Instance()->mainUIShopPanel) {
        shop->ShowOrHideshopping(true);
        shop->OnPropertyButtonClick();
    }
    ShowOrHideBackLife(false);
}

REFLECT(MainUIBackLifePanel, Component) {
    type.field("backLife", &MainUIBackLifePanel::backLife, Content)
        .field("currentNumberText", &MainUIBackLifePanel::currentNumberText, Content)
        .field("maxNumberText", &MainUIBackLifePanel::maxNumberText, Content)
        .method("ShowOrHideBackLife", &MainUIBackLifePanel::ShowOrHideBackLife, Content)
        .method("OnOkButtonClick", &MainUIBackLifePanel::OnOkButtonClick, Content)
        .method("OnCloseButtonClick", &MainUIBackLifePanel::OnCloseButtonClick, Content);
}

}  // namespace helvon::brisko
