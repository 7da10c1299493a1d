/*
 * Closes a finished game and shows its result. Showing the panel compares the score with the best,
 * has GameUIManager update the score, marks the kept game as not resumable, saves the record, and
 * then fills the texts. The buttons leave through GameUIManager::LeaveFor for the main scene or a
 * new game. The hub and GameUIManager must exist when it is shown.
 */
#include "games/brisko/game/windows/GameUISettleAccountPanel.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/records/KeepFileManager.h"
#include "games/brisko/records/TConst.h"

namespace helvon::brisko {

void GameUISettleAccountPanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance())
        screens->gameUISettleAccountPanel = Ref<GameUISettleAccountPanel>(this);
}

void GameUISettleAccountPanel::ShowOrHideSettleAccount(bool show) {
    if (settleAccount) settleAccount->SetActive(show);
    // Hiding stops here, so the marker and the record are written on showing alone.
    if (!show) return;
    GlobalManager* hub = GlobalManager::Instance();
    GameDataManager& record = hub->Record();
    const int score = record.currentGamingData.currentScore;
    // Compared before UpdateScore runs, so against the best as it stood on entry. A tie counts:
    // 120 against 120 is a record, while 0 against 0 is not.
    const bool best = score > 0 && score >= record.historyMostHighScore;
    GameUIManager::Instance()->UpdateScore();
    hub->keepFileManager.SaveIsValidKeepForGamingData(false);
    hub->SaveRecord();
    if (nowScoreText) nowScoreText->SetText(std::to_string(score));
    // The record is held by reference, so this reads the best after UpdateScore, while score is
    // the copy taken above.
    if (historyMostScoreText) historyMostScoreText->SetText("Best " + std::to_string(record.historyMostHighScore));
    if (newRecordMark) newRecordMark->SetActive(best);
}

void GameUISettleAccountPanel::OnReturnButtonClick() {
    GameUIManager::Instance()->LeaveFor(TConst::Main, true);
}

void GameUISettleAccountPanel::OnRestartButtonClick() {
    GameUIManager::Instance()->LeaveFor(TConst::Game, true);
}

REFLECT(GameUISettleAccountPanel, Component) {
    type.field("settleAccount", &GameUISettleAccountPanel::settleAccount, Content)
        .field("nowScoreText", &GameUISettleAccountPanel::nowScoreText, Content)
        .field("historyMostScoreText", &GameUISettleAccountPanel::historyMostScoreText, Content)
        .field("newRecordMark", &GameUISettleAccountPanel::newRecordMark, Content)
        .method("OnReturnButtonClick", &GameUISettleAccountPanel::OnReturnButtonClick, Content)
        .method("OnRestartButtonClick", &GameUISettleAccountPanel::OnRestartButtonClick, Content);
}

}  // namespace helvon::brisko
