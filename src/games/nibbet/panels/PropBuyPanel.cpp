/*
 * Lets the player pick a quantity of one shop row and buy it. Show stores the row and opens the
 * pop-up, Refresh draws the row, and the step buttons change the quantity and redraw only the
 * figures. Confirming sends the amount and total price to NibbetManager.
 */
#include "games/nibbet/panels/PropBuyPanel.h"

#include <limits>

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/common/Amounts.h"
#include "games/nibbet/board/Offers.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/record/NibbetManager.h"

namespace helvon::nibbet {
namespace {

// Drops any fraction of the price. The price shown, the price charged and the quantity limit all
// go through here, so they agree.
int UnitPrice(const PropInfo& info) {
    return static_cast<int>(info.PropPrice);
}

}  // namespace

// A count or price below 1 is taken as 1, which avoids a division by zero. With a 32-bit int, a
// row of 5 pieces at price 100 allows min(429496729, 21474836) = 21474836.
int PropBuyPanel::MaxQuantity(const PropInfo& propInfo) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    const int byCount = kLargest / std::max(propInfo.PropCount, 1);
    const int byPrice = kLargest / std::max(UnitPrice(propInfo), 1);
    return std::min(byCount, byPrice);
}

// The row is kept by pointer, so it must outlive its use here. It is set before the pop-up opens
// because Refresh reads it.
void PropBuyPanel::Show(const PropInfo* propInfo) {
    _propInfo = propInfo;
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPopPanel(PanelEnum::PropBuyPanel);
}

void PropBuyPanel::Wire() {
    OnClick(_closeBtn, [this] { Reset(); });
    OnClick(_cancelBtn, [this] { Reset(); });
    OnClick(_addNumBtn, [this] { Step(1); });
    OnClick(_add10Btn, [this] { Step(10); });
    OnClick(_reduceNumBtn, [this] { Step(-1); });
    OnClick(_reduce10Btn, [this] { Step(-10); });
    // Neither product can overflow, as Step holds the quantity within MaxQuantity.
    OnClick(_confirmBtn, [this] {
        const Ref<NibbetManager> manager = NibbetManager::Instance();
        if (!_propInfo || !manager) return;
        manager->PurchaseProp(_propInfo->PropType, _propNum * _propInfo->PropCount, _propInfo->ConsumeType,
                              _propNum * UnitPrice(*_propInfo));
    });
}

// Puts the quantity back to 1 so that the next opening does not start from the last choice.
void PropBuyPanel::Reset() {
    _propNum = 1;
    GetObject().SetActive(false);
}

void PropBuyPanel::Refresh() {
    if (!_propInfo) return;
    if (_propNameText) _propNameText->SetText(_propInfo->PropName);
    const Ref<NibbetManager> manager = NibbetManager::Instance();
    const ResourceInfo* kind = manager ? manager->GetResourceInfo(_propInfo->PropType) : nullptr;
    if (_propIconImg && kind) _propIconImg->SetSprite(kind->ResourceSprite);
    const ResourceInfo* currency = manager ? manager->GetResourceInfo(_propInfo->ConsumeType) : nullptr;
    if (_priceIconImg && currency) _priceIconImg->SetSprite(currency->ResourceSprite);
    RefreshFigures();
}

void PropBuyPanel::RefreshFigures() {
    if (_propNumText) _propNumText->SetText(std::to_string(_propNum));
    if (_propPriceText && _propInfo) _propPriceText->SetText(std::to_string(_propNum * UnitPrice(*_propInfo)));
}

void PropBuyPanel::Step(int step) {
    _propNum = BoundedSum(_propNum, step);
    if (_propNum <= 0) _propNum = 1;
    // MaxQuantity is at least 1, so this cap cannot undo the floor above. From 4, a step of -10
    // ends at 1; from 1, a step of 10 ends at 11 if the row allows it.
    if (_propInfo) _propNum = std::min(_propNum, MaxQuantity(*_propInfo));
    RefreshFigures();
}

REFLECT(PropBuyPanel, NibbetPanel) {
    type.field("_closeBtn", &PropBuyPanel::_closeBtn, Content)
        .field("_cancelBtn", &PropBuyPanel::_cancelBtn, Content)
        .field("_confirmBtn", &PropBuyPanel::_confirmBtn, Content)
        .field("_addNumBtn", &PropBuyPanel::_addNumBtn, Content)
        .field("_add10Btn", &PropBuyPanel::_add10Btn, Content)
        .field("_reduceNumBtn", &PropBuyPanel::_reduceNumBtn, Content)
        .field("_reduce10Btn", &PropBuyPanel::_reduce10Btn, Content)
        .field("_propNumText", &PropBuyPanel::_propNumText, Content)
        .field("_propPriceText", &PropBuyPanel::_propPriceText, Content)
        .field("_propNameText", &PropBuyPanel::_propNameText, Content)
        .field("_propIconImg", &PropBuyPanel::_propIconImg, Content)
        .field("_priceIconImg", &PropBuyPanel::_priceIconImg, Content);
}

}  // namespace helvon::nibbet
