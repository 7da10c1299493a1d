#pragma once

// The screens around the board: score, prop bar and prop modes, tips, game over, revive, settlement and pause. They
// show what the record and the board hold and forward the player's taps; the rules stay with the board.

#include <vector>

#include "engine/scene/Component.h"
#include "games/brisko/shop/PropertyBuyModel.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class GameUIBackLifePanelPanel;
class GameUINewHandPanel;
class GameUIPausePanel;
class GameUIPropertyPanel;
class GameUIPropertyWindowPanel;
class GameUIRewardWindowPanel;
class GameUIScoreGivePropertyPanel;
class GameUIScorePanel;
class GameUISettleAccountPanel;
class GameUIShopPanel;
class GameUITips2Panel;
class GameUITipsPanel;

class GameUIManager : public Component {
public:
    static GameUIManager* Instance();

    // From the board.
    void GameStarted();
    // Adds to the score and shows it with the best score; with 0, only shows them.
    void UpdateCurrentScoreAndHistory(int points);
    void UpdateScore() { UpdateCurrentScoreAndHistory(0); }
    void ScoreReached(int score);
    // Says whether a window of props won opened.
    bool ChainReached(int merges);
    void ShowGameOver();
    void UpdatePropertyNumberUI();
    // The hammer and bomb modes as the props stand.
    void ShowModes();
    // One mode shown or hidden; the prop bar hides or comes back at the end of the frame.
    void ShowOrHideHammerEffect(bool show);
    void ShowOrHideBombEffect(bool show);
    // Leaves the board for a scene; a finished game is not resumable, a running one is saved to come back.
    void LeaveFor(const char* scene, bool finished);
    // The revive window, after a lost game that may still revive.
    void ShowRevive();
    // The shop is closing: a player who went there for a revive comes back to the revive window.
    void OnShopClosed();
    // The reward tip, for props at their limit and a game out of revives; the text tip, for the buy window.
    void ShowRewardTip(const std::string& name) const;
    void ShowTextTip(const std::string& content) const;

    // From the buttons.
    void OnHammerButtonClick();
    void OnBombButtonClick();
    void OnRefreshButtonClick();
    void OnCancelHammerButtonClick();
    void OnCancelBombButtonClick();

    // Each panel puts itself here when it is made.
    Ref<GameUIScorePanel> gameUIScorePanel;
    Ref<GameUIPropertyPanel> gameUIPropertyPanel;
    Ref<GameUITipsPanel> gameUITipsPanel;
    Ref<GameUITips2Panel> gameUITips2Panel;
    Ref<GameUIPausePanel> gameUIPausePanel;
    Ref<GameUISettleAccountPanel> gameUISettleAccountPanel;
    Ref<GameUINewHandPanel> gameUINewHandPanel;
    Ref<GameUIBackLifePanelPanel> gameUIBackLifePanelPanel;
    Ref<GameUIScoreGivePropertyPanel> gameUIScoreGivePropertyPanel;
    Ref<GameUIRewardWindowPanel> gameUIRewardWindowPanel;
    Ref<GameUIShopPanel> gameUIShopPanel;
    Ref<GameUIPropertyWindowPanel> gameUIPropertyWindowPanel;
    Ref<SceneObject> hammerEffect;
    Ref<SceneObject> bombEffect;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool ArmProp(int itemId);
    Task ShowPropBarAfterFrame(bool shown);
    void ShowPropertyUses() const;
    bool Reward(const std::vector<Grant>& grants);
};

}  // namespace helvon::brisko
