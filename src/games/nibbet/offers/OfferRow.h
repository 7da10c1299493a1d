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

// Fills the rows that the scene places in a pop-up, each with the table row of its place, at each opening.
template <class Item, class Row>
void FillPlacedRows(const std::vector<Ref<Item>>& items, const std::vector<Row>& rows) {
    for (size_t i = 0; i < rows.size() && i < items.size(); ++i)
        if (items[i]) items[i]->Init(rows[i]);
}

}  // namespace helvon::nibbet
