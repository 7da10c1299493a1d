#pragma once

// The board scene's text tip, over the shop's buy window.

#include "games/brisko/tips/TipLine.h"

namespace helvon::brisko {

class GameUITextTips2Panel : public TipLine {
private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
