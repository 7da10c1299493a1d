#pragma once

#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon {
class Image;
class Text;
}  // namespace helvon

namespace helvon::nibbet {

struct PropInfo;

// The quantity pop-up of a prop row of the shop. The quantity stays within what the counters and prices can hold.
class PropBuyPanel : public NibbetPanel {
public:
    void Show(const PropInfo* propInfo);
    // The largest quantity of the row whose amount and price stay within the counters.
    static int MaxQuantity(const PropInfo& propInfo);
    int Quantity() const { return _propNum; }

    Ref<Button> _closeBtn, _cancelBtn, _confirmBtn, _addNumBtn, _add10Btn, _reduceNumBtn, _reduce10Btn;
    Ref<Text> _propNumText, _propPriceText, _propNameText;
    Ref<Image> _propIconImg;
    Ref<Image> _priceIconImg;  // The currency paid.

private:
    void Wire() override;
    void Refresh() override;
    void RefreshFigures();
    void Step(int step);
    void Reset();

    int _propNum = 1;
    const PropInfo* _propInfo = nullptr;
};

}  // namespace helvon::nibbet
