#pragma once

#include "games/nibbet/panels/NibbetPanel.h"
#include "games/nibbet/panels/RewardList.h"

namespace helvon {
class Button;
}

namespace helvon::nibbet {

// Shows what a grant gave. A grant that comes while it is open adds to what it shows.
class RewardPanel : public NibbetPanel {
public:
    void Show(const Rewards& resList);
    // Through the registry; nothing without one.
    static void ShowRewards(const Rewards& resList);

    Ref<Button> _rewardBtn;
    Ref<Transform> _propParentTrans;
    Ref<SceneObject> _propPrefab;

private:
    void Wire() override;
    void OnDisable() override { rewards_.Clear(); }

    RewardList rewards_;
};

}  // namespace helvon::nibbet
