/*
 * Feeds the shared result screen from the current record and leads on from it, either to a new
 * game on the play screen or to the home screen.
 */
#include "games/jovara/screens/ResultPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/play/MainPanel.h"
#include "games/jovara/record/PlayerManager.h"

namespace helvon::jovara {

// Without a manager the answer is empty rather than a pair of zeros, which would look like a real
// result.
std::optional<ResultScreen::Scores> ResultPanel::CurrentScores() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return std::nullopt;
    return Scores{players->GetPlayer().Score, players->GetPlayer().HighScore};
}

void ResultPanel::RestartGame() {
    if (const Ref<MainPanel> play = PanelManager::Play()) play->RestartGame();
}

void ResultPanel::ShowHome() {
    PanelManager::Open(PanelEnum::LoginPanel);
}

REFLECT(ResultPanel, ResultScreen) {}

}  // namespace helvon::jovara
