#pragma once

// The holder of the board scene's tips over the board: props left, game over, and the rewards' limits.

#include "engine/scene/Component.h"

namespace helvon::brisko {

class GameUIPropertyTipsPanel;
class GameUIGameOverTipsPanel;
class GameUIRewardPropertyTipsPanel;

class GameUITipsPanel : public Component {
public:
    Ref<GameUIPropertyTipsPanel> gameUIPropertyTipsPanel;
    Ref<GameUIGameOverTipsPanel> gameUIGameOverTipsPanel;
    Ref<GameUIRewardPropertyTipsPanel> gameUIRewardPropertyTipsPanel;

private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
