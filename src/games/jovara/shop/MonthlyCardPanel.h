#pragma once

// The three month cards: each runs 30 days from its purchase and gives its rewards once on each of those days.

#include <vector>

#include "games/jovara/shop/OfferRows.h"

namespace helvon::jovara {

class MonthlyCardPanel : public OfferRows {
public:
    static void Show();

private:
    void Wire() override;
    void Refresh() override;
    void getMonthlyCardGift(const Rewards& rewards, int giftNum);

    std::vector<Ref<SceneObject>> rows_;
};

}  // namespace helvon::jovara
