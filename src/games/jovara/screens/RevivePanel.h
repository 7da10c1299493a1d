#pragma once

// Offered when the hit points run out and a potion is owned: one potion gives the full five back, at most twice a
// game.

#include "games/jovara/panels/JovaraPanel.h"

namespace helvon::jovara {

class RevivePanel : public JovaraPanel {
public:
    Ref<Button> _closeBtn;
    Ref<Button> _reviveBtn;
    Ref<Text> _reviviePropNumText;
    Ref<Text> _leftReviveCountText;
    Ref<Text> _highScoreText;

private:
    void Wire() override;
    void Refresh() override;
    void Revive();
};

}  // namespace helvon::jovara
