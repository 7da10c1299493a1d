#pragma once

// The revive window of a lost game: a revive owned clears the board around the frame, and a player with none goes to
// the shop for one and comes back here when the shop closes.

#include "engine/scene/Component.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class GameUIBackLifePanelPanel : public Component {
public:
    void OpenBackLifeButtonClick();
    void OnUseBackLifeButtonClick();
    // Gives the game up: on to its settlement.
    void CloseBackLifeButtonClick();
    void OnCanBackLifeEvent();
    // The shop is closing: a player who went there for a revive comes back to this window.
    void OnShopClosed();

    Ref<SceneObject> backPanel;
    Ref<Text> historyMostHighScore;
    Ref<Text> backLifePropertyNumber;
    Ref<Text> backLifeTimesNumber;
    Ref<Text> useButtonText;

private:
    void OnCreate() override;
    Task OnBuyBackLifeEvent();
};

}  // namespace helvon::brisko
