#pragma once

// The holder of the board scene's text tip, which the shop's buy window uses.

#include "engine/scene/Component.h"

namespace helvon::brisko {

class GameUITextTips2Panel;

class GameUITips2Panel : public Component {
public:
    Ref<GameUITextTips2Panel> gameUITextTips2Panel;

private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
