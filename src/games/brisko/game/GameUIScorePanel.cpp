/*
 * Adds points to the running game in the record and shows the score beside the best one.
 */
#include "games/brisko/game/GameUIScorePanel.h"

#include <algorithm>
#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/hub/GlobalManager.h"

namespace helvon::brisko {

void GameUIScorePanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance()) screens->gameUIScorePanel = Ref<GameUIScorePanel>(this);
}

// The best score follows within the same call: with a score of 480 and a best of 500, adding 30
// gives 510 for both. The record is updated even when a label is missing.
void GameUIScorePanel::UpdateCurrentScoreAndHistory(int currentNumber) {
    GameDataManager& record = GlobalManager::Instance()->Record();
    const int score = record.currentGamingData.AddScore(currentNumber);
    // Kept with the record's next save.
    record.historyMostHighScore = std::max(record.historyMostHighScore, score);
    if (currentScoreText) currentScoreText->SetText(std::to_string(score));
    if (historyScoreText) historyScoreText->SetText(std::to_string(record.historyMostHighScore));
}

REFLECT(GameUIScorePanel, Component) {
    type.field("currentScoreText", &GameUIScorePanel::currentScoreText, Content)
        .field("historyScoreText", &GameUIScorePanel::historyScoreText, Content);
}

}  // namespace helvon::brisko
