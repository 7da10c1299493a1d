#pragma once

// The rules of the board, shown by themselves in the player's first game.

#include "engine/scene/Component.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class GameUINewHandPanel : public Component {
public:
    // Opens the rules when this is the player's first game; the board waits while they are open.
    void ShowOnFirstGame();
    void ShowOrHideNewHand(bool show);
    void OnCancelButtonClick();

    Ref<SceneObject> newHand;

private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
