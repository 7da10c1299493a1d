#pragma once

// The three recharge bags: each opens when the diamonds bought with money reach its threshold, and is claimed once.

#include <vector>

#include "games/jovara/shop/OfferRows.h"

namespace helvon::jovara {

class ActivityPanel : public OfferRows {
public:
    static void Show();

private:
    void Wire() override;
    void Refresh() override;
    void getActivityBag(const Rewards& rewards, int bagNum);

    std::vector<Ref<SceneObject>> rows_;
};

}  // namespace helvon::jovara
