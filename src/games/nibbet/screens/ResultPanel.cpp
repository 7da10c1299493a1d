/*
 * Shows the result of a finished game and pays its gold. Refresh turns the score into gold and
 * credits it through ResourceTool, while CurrentScores hands the shared result screen the score
 * and high score from the same record.
 */
#include "games/nibbet/screens/ResultPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/play/MainPanel.h"
#include "games/nibbet/record/PlayerManager.h"
#include "games/nibbet/record/ResourceTool.h"

namespace helvon::nibbet {
namespace {

constexpr int kPointsPerGold = 10;

}  // namespace

void ResultPanel::Refresh() {
    ResultScreen::Refresh();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    PlayerInfo& player = players->currentPlayer;
    // Integer division drops the remainder: a score of 87 gives 8 gold, and one below 10 gives
    // none.
    const int gold = player.Score / kPointsPerGold;
    SetText(_coinText, std::to_string(gold));
    // The score must still be that of the finished game at this point, since a restart sets it to
    // 0.
    ResourceTool::Instance().AddResource(player, PropTypeEnum::Gold, gold);
}

std::optional<ResultScreen::Scores> ResultPanel::CurrentScores() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // No value, rather than zeros, tells the base screen that there is no record to read.
    if (!players) return std::nullopt;
    return Scores{players->currentPlayer.Score, players->currentPlayer.HighScore};
}

void ResultPanel::RestartGame() {
    const Ref<PanelManager> panels = PanelManager::Instance();
    if (panels && panels->MainPanel) panels->MainPanel->RestartGame();
}

void ResultPanel::ShowHome() {
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPanel(PanelEnum::LoginPanel);
}

REFLECT(ResultPanel, ResultScreen) {
    type.field("_coinText", &ResultPanel::_coinText, Content);
}

}  // namespace helvon::nibbet
