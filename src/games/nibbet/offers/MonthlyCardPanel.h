#pragma once

#include "engine/core/Event.h"
#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

class MonthlyCardItem;

// The two month cards, in rows placed in the scene, shown afresh at each opening and when a purchase is credited
// while the pop-up shows.
class MonthlyCardPanel : public NibbetPanel {
public:
    Ref<Button> _closeBtn;
    std::vector<Ref<MonthlyCardItem>> _cardItemList;

private:
    void Wire() override { CloseWith(_closeBtn); }
    void Refresh() override;
    void OnEnable() override;
    void OnDisable() override { purchases_.Cancel(); }

    Subscription purchases_;
};

}  // namespace helvon::nibbet
