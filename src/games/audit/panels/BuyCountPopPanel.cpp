/*
 * Lets the player pick a quantity and confirm it. ShowWithParams opens the pop-up with a fresh
 * counter and the caller's callback; the step buttons change that counter and Rewrite copies its
 * count and total to the labels. Only the confirm button calls back, while cancel and close just
 * hide.
 */
#include "games/audit/panels/BuyCountPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {

void BuyCountPopPanel::OnCreate() {
    // Builds one handler per button, with its step fixed inside: change(-10) yields a handler that
    // calls Sub(10). Limits are not tested here but left to the counter.
    const auto change = [this](int by) {
        return [this, by] {
            if (by > 0) counter_.Add(by);
            if (by < 0) counter_.Sub(-by);
            Rewrite();
        };
    };
    SingleGamePanelManager::AddClick(subTenBtn, change(-10));
    SingleGamePanelManager::AddClick(subOneBtn, change(-1));
    SingleGamePanelManager::AddClick(addOneBtn, change(1));
    SingleGamePanelManager::AddClick(addTenBtn, change(10));
    SingleGamePanelManager::AddClick(cancelBtn, [this] { Hide(); });
    SingleGamePanelManager::AddClick(closeBtn, [this] { Hide(); });
    SingleGamePanelManager::AddClick(confirmBtn, [this] {
        // Hiding comes before the callback; the other way round, a callback that opens this pop-up
        // again would see it closed at once.
        Hide();
        if (OnConfirmCallback) OnConfirmCallback(counter_.curNumber, counter_.totalCount);
    });
}

void BuyCountPopPanel::ShowWithParams(const std::string& title, int remainCount, std::vector<int> price,
                                      std::function<void(int, int64_t)> onConfirm) {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::BuyCountPopPanel);
    // A new counter for each opening, so neither the count nor the prices of the last purchase
    // carry over. It must be in place before Rewrite reads it.
    counter_ = QuantityCounter(remainCount, std::move(price));
    OnConfirmCallback = std::move(onConfirm);
    SetTextOf(systemTitleText, title);
    Rewrite();
}

void BuyCountPopPanel::Rewrite() {
    SetTextOf(curNumText, std::to_string(counter_.curNumber));
    SetTextOf(totalCostCountText, std::to_string(counter_.totalCount));
}

REFLECT(BuyCountPopPanel, BasePanel) {
    // The code here never assigns these objects; they are exposed under these names, so a changed
    // string breaks whatever refers to it.
    type.field("systemTitleText", &BuyCountPopPanel::systemTitleText, Content)
        .field("curNumText", &BuyCountPopPanel::curNumText, Content)
        .field("totalCostCountText", &BuyCountPopPanel::totalCostCountText, Content)
        .field("confirmBtn", &BuyCountPopPanel::confirmBtn, Content)
        .field("cancelBtn", &BuyCountPopPanel::cancelBtn, Content)
        .field("closeBtn", &BuyCountPopPanel::closeBtn, Content)
        .field("subTenBtn", &BuyCountPopPanel::subTenBtn, Content)
        .field("subOneBtn", &BuyCountPopPanel::subOneBtn, Content)
        .field("addOneBtn", &BuyCountPopPanel::addOneBtn, Content)
        .field("addTenBtn", &BuyCountPopPanel::addTenBtn, Content);
}

}  // namespace helvon::DrovicGame
