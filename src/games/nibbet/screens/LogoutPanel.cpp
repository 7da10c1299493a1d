/*
 * Gives the shared pause screen this game's high score, rules page, restart and way home, each
 * reached through PanelManager or the player record.
 */
#include "games/nibbet/screens/LogoutPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/play/MainPanel.h"
#include "games/nibbet/record/PlayerManager.h"

namespace helvon::nibbet {

void LogoutPanel::Show() {
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPopPanel(PanelEnum::LogoutPanel);
}

std::optional<int> LogoutPanel::HighScore() const {
    return PlayerManager::CurrentField(&PlayerInfo::HighScore);
}

void LogoutPanel::ShowRules() {
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPopPanel(PanelEnum::GuildPanel);
}

void LogoutPanel::RestartGame() {
    const Ref<PanelManager> panels = PanelManager::Instance();
    // The restart is left to the main panel, which runs the game; if that panel has not been set,
    // the call does nothing.
    if (panels && panels->MainPanel) panels->MainPanel->RestartGame();
}

void LogoutPanel::ShowHome() {
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPanel(PanelEnum::LoginPanel);
}

REFLECT(LogoutPanel, PauseScreen) {}

}  // namespace helvon::nibbet
