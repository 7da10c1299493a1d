/*
 * Opens the window of won props together with the list inside it, and holds the board meanwhile.
 * The panel switches its own object, passes the same show flag and grants to
 * GameUIRewardWindowPanel, and then sets the hub's start flag to the opposite.
 */
#include "games/brisko/game/windows/GameUIScoreGivePropertyPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/game/windows/GameUIRewardWindowPanel.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/records/Grant.h"

namespace helvon::brisko {

void GameUIScoreGivePropertyPanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance())
        screens->gameUIScoreGivePropertyPanel = Ref<GameUIScoreGivePropertyPanel>(this);
}

void GameUIScoreGivePropertyPanel::ShowOrHideScoreGiveProperty(bool show, const std::vector<Grant>& propertys) {
    if (scoreGiveProperty) scoreGiveProperty->SetActive(show);
    if (const GameUIManager* screens = GameUIManager::Instance(); screens && screens->gameUIRewardWindowPanel)
        screens->gameUIRewardWindowPanel->ShowOrHideRewardWindow(show, propertys);
    // The hub keeps a plain flag, not a count of open windows, so closing this one starts the
    // board at once.
    GlobalManager::Instance()->StartOrPauseGame(!show);
}

void GameUIScoreGivePropertyPanel::OnCloseButtonClick() {
    // An empty list is enough: the reward panel returns before reading it when hiding.
    ShowOrHideScoreGiveProperty(false, {});
}

REFLECT(GameUIScoreGivePropertyPanel, Component) {
    type.field("scoreGiveProperty", &GameUIScoreGivePropertyPanel::scoreGiveProperty, Content)
        .method("OnCloseButtonClick", &GameUIScoreGivePropertyPanel::OnCloseButtonClick, Content);
}

}  // namespace helvon::brisko
