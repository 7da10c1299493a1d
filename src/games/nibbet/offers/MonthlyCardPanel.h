#pragma once

#include "games/nibbet/offers/OfferPanel.h"

namespace helvon::nibbet {

class MonthlyCardItem;

// The two month cards, in rows placed in the scene, shown afresh at each opening and when a purchase is credited
// while the pop-up shows.
class MonthlyCardPanel : public OfferPanel {
public:
    Ref<Button> _closeBtn;
    std::vector<Ref<MonthlyCardItem>> _cardItemList;

private:
    void Wire() override { CloseWith(_closeBtn); }
    void Refresh() override;
};

}  // namespace helvon::nibbet
