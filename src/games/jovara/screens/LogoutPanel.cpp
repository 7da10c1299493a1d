/*
 * Gives the shared pause screen this game's best score and its three ways out: tutorial, restart
 * and home.
 */
#include "games/jovara/screens/LogoutPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/play/MainPanel.h"
#include "games/jovara/record/PlayerManager.h"
#include "games/jovara/tutorial/GuildPanel.h"

namespace helvon::jovara {

void LogoutPanel::Show() {
    PanelManager::OpenPop(PanelEnum::LogoutPanel);
}

std::optional<int> LogoutPanel::HighScore() const {
    return PlayerManager::CurrentField(&MyPlayer::HighScore);
}

// False lets the tutorial return to the paused game instead of the home screen.
void LogoutPanel::ShowRules() {
    GuildPanel::Show(false);
}

// Without a play screen there is no game to restart, and the press does nothing.
void LogoutPanel::RestartGame() {
    if (const Ref<MainPanel> play = PanelManager::Play()) play->RestartGame();
}

void LogoutPanel::ShowHome() {
    PanelManager::Open(PanelEnum::LoginPanel);
}

REFLECT(LogoutPanel, PauseScreen) {}

}  // namespace helvon::jovara
