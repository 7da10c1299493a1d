#pragma once

#include "games/common/PanelRegistry.h"
#include "games/nibbet/panels/PanelEnum.h"

namespace helvon::nibbet {

class MainPanel;
class PropBuyPanel;
class RewardPanel;

// The game's screens and pop-ups. Its start-up also wakes the reward pop-up, the toast and the game-over banner once,
// so that each is ready before anything shows it.
class PanelManager : public PanelRegistryOf<PanelManager, PanelEnum> {
public:
    Ref<nibbet::MainPanel> MainPanel;
    Ref<nibbet::PropBuyPanel> PropBuyPanel;
    Ref<nibbet::RewardPanel> RewardPanel;

private:
    void OnCreate() override;
};

}  // namespace helvon::nibbet
