#pragma once

#include "games/nibbet/offers/OfferPanel.h"

namespace helvon::nibbet {

class ActivityItem;

// The three packages of the recharge activity, in rows placed in the scene, shown afresh at each opening and when a
// purchase is credited while the pop-up shows.
class ActivityPanel : public OfferPanel {
public:
    Ref<Button> _closeBtn;
    std::vector<Ref<ActivityItem>> _itemList;

private:
    void Wire() override { CloseWith(_closeBtn); }
    void Refresh() override;
};

}  // namespace helvon::nibbet
