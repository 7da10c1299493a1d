#pragma once

// The board scene's reward tip: a prop at its limit, or a game out of revives.

#include "games/brisko/tips/TipLine.h"

namespace helvon::brisko {

class GameUIRewardPropertyTipsPanel : public TipLine {
private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
