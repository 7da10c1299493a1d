/*
 * Lets the player choose how many of one prop to buy and pays for them in diamonds.
 * ShowOrHideBuyWindow sets the prop and the first count, Add changes the count within the cap and
 * the balance, and OnOkButtonClick tests again and buys. The record belongs to the hub, which also
 * saves it and shows the tips. Both tests read currentProperty without checking it, so it has to
 * be set before they are called.
 */
#include "games/brisko/shop/ShoppingBuyWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/shop/PropertyBuyModel.h"
#include "games/brisko/shop/PropertyWindowPanel.h"

namespace helvon::brisko {
void ShoppingBuyWindow::ShowOrHideBuyWindow(bool b, const PropertyInfomation& row) {
    if (!b) return Hide();
    // These are the ids that have a counter in the player record. Any other id leaves the window
    // and the current prop as they were.
    if (row.id < 1 || row.id > 4) return;
    currentProperty = row;
    // Needs currentProperty from the line before. When the cap has no room for even one, the count
    // starts at 0 and the test has already shown its tip.
    count_ = TestingPropertyNumberIsCanBuy(1) ? 1 : 0;
    if (propertyName) propertyName->SetText(row.name);
    if (propertyIcon)
        if (const auto sprite = GlobalManager::GetSpriteByPropertyId(row.id)) propertyIcon->SetSprite(sprite);
    ShowCount();
    if (window) window->SetActive(true);
}

void ShoppingBuyWindow::Hide() {
    if (window) window->SetActive(false);
}

// Not a silent test: a refusal also shows the tip, so call it only in answer to something the
// player did.
bool ShoppingBuyWindow::TestingPropertyNumberIsCanBuy(int count) const {
    GlobalManager* hub = GlobalManager::Instance();
    if (PropertyBuyModel::WithinCap(hub->Record(), currentProperty->id, count, hub->Tables())) return true;
    hub->ShowTextTip("The number of " + currentProperty->name + " exceeds the limit");
    return false;
}

bool ShoppingBuyWindow::TestingIsDiamondsCanBuy(int count) const {
    GlobalManager* hub = GlobalManager::Instance();
    // Multiplied as double, so a large count cannot overflow an int before the comparison.
    if (static_cast<double>(count) * currentProperty->configureSoldUnitPrice <= hub->Record().diamondsNumber)
        return true;
    hub->ShowTextTip("Quantity of diamonds insufficient");
    return false;
}

// A step is taken whole or not at all: at 5, a step of -10 would give -5, so the count stays 5.
// Going down needs no test of cap or diamonds.
void ShoppingBuyWindow::Add(int step) {
    if (!currentProperty) return;
    const int wanted = count_ + step;
    // Diamonds are tested first and a failure ends the chain, so a refused step shows one tip and
    // not two.
    if (step > 0 && TestingIsDiamondsCanBuy(wanted) && TestingPropertyNumberIsCanBuy(wanted)) count_ = wanted;
    if (step < 0 && wanted >= 0) count_ = wanted;
    ShowCount();
}

void ShoppingBuyWindow::ShowCount() const {
    if (!currentProperty) return;
    if (propertyBuyNumberText) propertyBuyNumberText->SetText(std::to_string(count_));
    if (totalPriceText)
        totalPriceText->SetText(std::to_string(PropertyBuyModel::DiamondPrice(*currentProperty, count_)));
}

void ShoppingBuyWindow::OnOkButtonClick() {
    if (!currentProperty) return;
    GlobalManager* hub = GlobalManager::Instance();
    // The count is 0 when the cap had no room at opening, or when the player stepped down to it;
    // either way nothing is bought.
    if (count_ == 0) return hub->ShowTextTip("The number of " + currentProperty->name + " exceeds the limit");
    if (!TestingPropertyNumberIsCanBuy(count_)) return;
    std::vector<int> capped;
    // The balance is judged here, against the same DiamondPrice that ShowCount displays. On
    // refusal the window stays open and nothing is saved.
    if (!PropertyBuyModel::BuyWithDiamonds(hub->Record(), *currentProperty, count_, hub->Tables(), capped))
        return hub->ShowTextTip("Insufficient quantities of diamonds.");
    // Saved as soon as diamonds and props have both changed, before any window is updated.
    hub->SaveRecord();
    // The buy window stays behind the "you got" window, which closes both.
    if (const Ref<PropertyWindowPanel> got = PropertyWindowPanel::Open())
        got->ShowOrHideRewardWindow(true, {{currentProperty->id, count_}});
    else
        Hide();
    hub->ShowCappedTipSoon(capped);
    // Each manager is asked for separately, so the counts are refreshed in whichever scene is
    // open.
    if (GameUIManager* screens = GameUIManager::Instance()) screens->UpdatePropertyNumberUI();
    if (MainUIManager* menu = MainUIManager::Instance()) menu->UpdateAllUINumber();
}

REFLECT(ShoppingBuyWindow, Component) {
    type.field("window", &ShoppingBuyWindow::window, Content)
        .field("propertyIcon", &ShoppingBuyWindow::propertyIcon, Content)
        .field("propertyName", &ShoppingBuyWindow::propertyName, Content)
        .field("propertyBuyNumberText", &ShoppingBuyWindow::propertyBuyNumberText, Content)
        .field("totalPriceText", &ShoppingBuyWindow::totalPriceText, Content)
        .method("Hide", &ShoppingBuyWindow::Hide, Content)
        .method("OnAdd1ButtonClick", &ShoppingBuyWindow::OnAdd1ButtonClick, Content)
        .method("OnAdd10ButtonClick", &ShoppingBuyWindow::OnAdd10ButtonClick, Content)
        .method("OnSub1ButtonClick", &ShoppingBuyWindow::OnSub1ButtonClick, Content)
        .method("OnSub10ButtonClick", &ShoppingBuyWindow::OnSub10ButtonClick, Content)
        .method("OnOkButtonClick", &ShoppingBuyWindow::OnOkButtonClick, Content);
}

}  // namespace helvon::brisko
