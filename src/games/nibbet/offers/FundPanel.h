#pragma once

#include "games/common/CappedPool.h"
#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

// The fund: one purchase of diamonds, and rewards that the best score unlocks.
class FundPanel : public NibbetPanel {
public:
    Ref<Button> _closeBtn, _confirmBtn, _fundRechargeBtn;
    Ref<SceneObject> _itemPrefab;
    Ref<Transform> _itemParentTrans;
    Ref<Text> _profitText, _totalDiamondText, _fundPriceText;

private:
    void Wire() override;
    void Refresh() override;

    CappedPool _objectPool;
};

}  // namespace helvon::nibbet
