#pragma once

#include "games/nibbet/offers/OfferRow.h"

namespace helvon::nibbet {

struct MonthCardInfo;

// A card: bought for money, then claimed once a day while it runs.
class MonthlyCardItem : public OfferRow {
public:
    void Init(const MonthCardInfo& info);
    void PurchaseMonthCard();
    void ClaimMonthCardReward();

    Ref<Text> _monthCardName, _remainDayText, _diamondValueText, _priceText;
    Ref<Button> _purchaseMonthcardBtn, _claimMonthcardRewardBtn;
    Ref<SceneObject> _claimGo;
    // While the card runs: the moment when it ends, in local time.
    Ref<Text> _ownedUntilText;

private:
    void Wire() override;
    void ShowCardState();

    const MonthCardInfo* _info = nullptr;
};

}  // namespace helvon::nibbet
