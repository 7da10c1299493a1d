#pragma once

// The word that the board is full, for a moment; then the revive window while this game may still revive, else the
// end of the game.

#include "engine/scene/Component.h"
#include "games/brisko/records/TConst.h"

namespace helvon::brisko {

class GameUIGameOverTipsPanel : public Component {
public:
    static constexpr double kShowTime = TConst::tipsShowTime;

    void ShowGameOver();

    Ref<SceneObject> tip;

private:
    void OnCreate() override;
    Task GameOverSequence();
};

}  // namespace helvon::brisko
