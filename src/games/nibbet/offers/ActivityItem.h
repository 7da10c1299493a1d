#pragma once

#include "games/nibbet/offers/OfferRow.h"

namespace helvon::nibbet {

struct RechargeActivityInfo;

// A package of the recharge activity: its reward opens once the diamonds bought in all reach its value.
class ActivityItem : public OfferRow {
public:
    void Init(const RechargeActivityInfo& activityInfo);

    Ref<Text> _diamondValueText, _priceText;
    Ref<Button> _rechargedBtn, _claimRewardBtn;
    Ref<SceneObject> _claimGo;

private:
    void Wire() override;
    void ShowActivityState();

    const RechargeActivityInfo* _activityInfo = nullptr;
};

}  // namespace helvon::nibbet
