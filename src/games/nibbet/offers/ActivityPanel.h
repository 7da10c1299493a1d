#pragma once

#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

class ActivityItem;

// The three packages of the recharge activity, in rows placed in the scene.
class ActivityPanel : public NibbetPanel {
public:
    Ref<Button> _closeBtn;
    std::vector<Ref<ActivityItem>> _itemList;

private:
    void Wire() override { CloseWith(_closeBtn); }
    void Refresh() override;
};

}  // namespace helvon::nibbet
