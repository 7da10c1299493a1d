/*
 * Turns each menu button into a call that shows one panel. The handlers hold no state: each names
 * a panel field of the menu, Open looks it up at the moment of the tap, and a missing menu or
 * panel makes the tap do nothing.
 */
#include "games/brisko/menu/MainUIOptionsPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/cards/MainUIMonthlyCardPanel.h"
#include "games/brisko/cards/MainUIWelfarePanel.h"
#include "games/brisko/menu/MainUIBackLifePanel.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/menu/MainUINewHandPanel.h"
#include "games/brisko/shop/MainUIShopPanel.h"

namespace helvon::brisko {
namespace {

// The menu's panel of that kind, or null.
template <typename Panel>
Panel* Open(Ref<Panel> MainUIManager::* panel) {
    // The member pointer picks the field, so one null check of the menu serves every kind of
    // panel. With &MainUIManager::mainUIShopPanel, Panel is deduced as MainUIShopPanel and the
    // result is that panel's raw pointer.
    const MainUIManager* menu = MainUIManager::Instance();
    return menu ? (menu->*panel).Get() : nullptr;
}

}  // namespace

void MainUIOptionsPanel::OnWelfarePanelButtonClick() {
    if (auto* panel = Open(&MainUIManager::mainUIWelfarePanel)) panel->ShowOrHideWelfare(true);
}

void MainUIOptionsPanel::OnMonthlyCardPanelButtonClick() {
    if (auto* panel = Open(&MainUIManager::mainUIMonthlyCardPanel)) panel->ShowOrHideMonthlyCard(true);
}

void MainUIOptionsPanel::OnNewHandPanelButtonClick() {
    if (auto* panel = Open(&MainUIManager::mainUINewHandPanel)) panel->ShowOrHideNewHand(true);
}

// No page is chosen here, unlike MainStartUIPanel::OnAddDiamondsButtonClick, which also asks for
// the diamonds.
void MainUIOptionsPanel::OnShoppingPanelButtonClick() {
    if (auto* panel = Open(&MainUIManager::mainUIShopPanel)) panel->ShowOrHideshopping(true);
}

void MainUIOptionsPanel::OnBackLifePanelButtonClick() {
    if (auto* panel = Open(&MainUIManager::mainUIBackLifePanel)) panel->ShowOrHideBackLife(true);
}

REFLECT(MainUIOptionsPanel, Component) {
    type.method("OnWelfarePanelButtonClick", &MainUIOptionsPanel::OnWelfarePanelButtonClick, Content)
        .method("OnMonthlyCardPanelButtonClick", &MainUIOptionsPanel::OnMonthlyCardPanelButtonClick, Content)
        .method("OnNewHandPanelButtonClick", &MainUIOptionsPanel::OnNewHandPanelButtonClick, Content)
        .method("OnShoppingPanelButtonClick", &MainUIOptionsPanel::OnShoppingPanelButtonClick, Content)
        .method("OnBackLifePanelButtonClick", &MainUIOptionsPanel::OnBackLifePanelButtonClick, Content);
}

}  // namespace helvon::brisko
