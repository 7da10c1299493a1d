#pragma once

// The menu's text tip: the cards, the gifts, the buy window and the limits.

#include "games/brisko/tips/TipLine.h"

namespace helvon::brisko {

class MainUITextTipsPanel : public TipLine {
private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
