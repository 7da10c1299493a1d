#pragma once

// The end of a game: its score against the best, and home or another game.

#include "engine/scene/Component.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class GameUISettleAccountPanel : public Component {
public:
    // Showing it ends the game for good: the saved game is no longer resumable.
    void ShowOrHideSettleAccount(bool show);
    void OnReturnButtonClick();
    void OnRestartButtonClick();

    Ref<SceneObject> settleAccount;
    Ref<Text> nowScoreText;
    Ref<Text> historyMostScoreText;
    Ref<SceneObject> newRecordMark;

private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
