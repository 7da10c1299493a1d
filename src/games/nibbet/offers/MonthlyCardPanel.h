#pragma once

#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

class MonthlyCardItem;

// The two month cards, in rows placed in the scene.
class MonthlyCardPanel : public NibbetPanel {
public:
    Ref<Button> _closeBtn;
    std::vector<Ref<MonthlyCardItem>> _cardItemList;

private:
    void Wire() override { CloseWith(_closeBtn); }
    void Refresh() override;
};

}  // namespace helvon::nibbet
