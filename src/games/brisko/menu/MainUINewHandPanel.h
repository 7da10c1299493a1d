#pragma once

// The rules in the menu, for a player who asks for them; the board shows them by itself on a first game.

#include "engine/scene/Component.h"

namespace helvon::brisko {

class MainUINewHandPanel : public Component {
public:
    void ShowOrHideNewHand(bool show);

    Ref<SceneObject> newHand;

private:
    void OnCreate() override;
    void OnStart() override { ShowOrHideNewHand(false); }
};

}  // namespace helvon::brisko
