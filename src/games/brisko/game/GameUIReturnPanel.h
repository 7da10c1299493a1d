#pragma once

// The button in the corner of the board that pauses the game.

#include "engine/scene/Component.h"

namespace helvon::brisko {

class GameUIReturnPanel : public Component {
public:
    void OnReturnMainSceneButtonClick();
};

}  // namespace helvon::brisko
