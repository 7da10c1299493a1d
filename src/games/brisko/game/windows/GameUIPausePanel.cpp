/*
 * Opens and closes the pause window and carries its buttons to the rest of the game. On creation
 * the panel hands itself to GameUIManager, through which the rules panel finds it and asks whether
 * its pause object is active. Opening the window holds the board through the hub's start flag, and
 * closing it releases the board. Restart and the way home go through GameUIManager::LeaveFor, so
 * the hub and the screens must exist before those buttons are pressed.
 */
#include "games/brisko/game/windows/GameUIPausePanel.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/game/windows/GameUINewHandPanel.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/records/TConst.h"
#include "games/brisko/sound/AudioSourceManager.h"

namespace helvon::brisko {

void GameUIPausePanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance()) screens->gameUIPausePanel = Ref<GameUIPausePanel>(this);
    StartTask(AudioSourceManager::ShowMusicSwitchSoon(noMusic));  // As the menu may have left it.
}

void GameUIPausePanel::OnMusicButtonClick() {
    AudioSourceManager::FlipMusicSwitch(noMusic);
}

void GameUIPausePanel::OnHelpButtonClick() {
    // The pause object is left active under the rules: when they close, ShowOrHideNewHand finds it
    // active and keeps the board held.
    if (const GameUIManager* screens = GameUIManager::Instance(); screens && screens->gameUINewHandPanel)
        screens->gameUINewHandPanel->ShowOrHideNewHand(true);
}

void GameUIPausePanel::ShowOrHidePause(bool show) {
    GlobalManager* hub = GlobalManager::Instance();
    hub->StartOrPauseGame(!show);
    if (show && historyMostScoreNumberText)
        historyMostScoreNumberText->SetText(std::to_string(hub->Record().historyMostHighScore));
    if (pause) pause->SetActive(show);
}

void GameUIPausePanel::OnResumeButtonClick() {
    ShowOrHidePause(false);
}

void GameUIPausePanel::OnRestartButtonClick() {
    GameUIManager::Instance()->LeaveFor(TConst::Game, true);
}

void GameUIPausePanel::OnReturnMainSceneButtonClick() {
    GameUIManager* screens = GameUIManager::Instance();
    // Home passes the record's isGameOver where a restart passes a fixed true, so a game left
    // midway reaches LeaveFor with false.
    screens->LeaveFor(TConst::Main, GlobalManager::Instance()->Record().currentGamingData.isGameOver);
}

REFLECT(GameUIPausePanel, Component) {
    type.field("pause", &GameUIPausePanel::pause, Content)
        .field("historyMostScoreNumberText", &GameUIPausePanel::historyMostScoreNumberText, Content)
        .field("noMusic", &GameUIPausePanel::noMusic, Content)
        .method("OnMusicButtonClick", &GameUIPausePanel::OnMusicButtonClick, Content)
        .method("OnHelpButtonClick", &GameUIPausePanel::OnHelpButtonClick, Content)
        .method("ShowOrHidePause", &GameUIPausePanel::ShowOrHidePause, Content)
        .method("OnResumeButtonClick", &GameUIPausePanel::OnResumeButtonClick, Content)
        .method("OnRestartButtonClick", &GameUIPausePanel::OnRestartButtonClick, Content)
        .method("OnReturnMainSceneButtonClick", &GameUIPausePanel::OnReturnMainSceneButtonClick, Content);
}

}  // namespace helvon::brisko
