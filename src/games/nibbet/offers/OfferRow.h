#pragma once

#include "games/nibbet/panels/NibbetPanel.h"
#include "games/nibbet/panels/RewardList.h"

namespace helvon::nibbet {

// A row of the month-card or activity pop-up that lists the rewards of its offer while it shows.
class OfferRow : public NibbetPanel {
public:
    Ref<SceneObject> _rewardPropPrefabs;
    Ref<Transform> _rewardParentTrans;

protected:
    // Replaces what the row showed before.
    void ShowRewards(const Rewards& rewards);
    void OnDisable() override { rewards_.Clear(); }

private:
    RewardList rewards_;
};

}  // namespace helvon::nibbet
