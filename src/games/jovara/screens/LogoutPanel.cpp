#include "games/jovara/screens/LogoutPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/play/MainPanel.h"
#include "games/jovara/record/PlayerManager.h"
#include "games/jovara/tutorial/GuildPanel.h"

namespace helvon::jovara {

void LogoutPanel::Show() {
    PanelManager::Instance()->ShowPopPanel(PanelEnum::LogoutPanel);
}

std::optional<int> LogoutPanel::HighScore() const {
    return PlayerManager::CurrentField(&MyPlayer::HighScore);
}

void LogoutPanel::ShowRules() {
    GuildPanel::Show(false);
}

void LogoutPanel::RestartGame() {
    PanelManager::Instance()->MainPanel->RestartGame();
}

void LogoutPanel::ShowHome() {
    PanelManager::Instance()->ShowPanel(PanelEnum::LoginPanel);
}

REFLECT(LogoutPanel, PauseScreen) {}

}  // namespace helvon::jovara
