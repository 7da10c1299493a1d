#pragma once

#include "games/common/PanelRegistry.h"
#include "games/nibbet/panels/PanelEnum.h"

namespace helvon::nibbet {

class MainPanel;
class PropBuyPanel;
class RewardPanel;

// The game's screens and pop-ups. Its start-up also wakes the reward pop-up, the toast and the game-over banner once,
// so that each is ready before anything shows it.
class PanelManager : public PanelRegistry {
public:
    static Ref<PanelManager> Instance() { return s_instance; }

    void ShowPanel(PanelEnum panel) { PanelRegistry::ShowPanel(panel); }
    void ShowPopPanel(PanelEnum panel) { PanelRegistry::ShowPopPanel(panel); }

    Ref<nibbet::MainPanel> MainPanel;
    Ref<nibbet::PropBuyPanel> PropBuyPanel;
    Ref<nibbet::RewardPanel> RewardPanel;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<PanelManager> s_instance;
};

}  // namespace helvon::nibbet
