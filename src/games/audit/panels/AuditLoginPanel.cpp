#include "games/audit/panels/AuditLoginPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/scene/AuditGameManager.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {

void AuditLoginPanel::Show() {
    SingleGamePanelManager::Instance()->Show(PanelEnum::LoginPanel);
    SetShown("Enter", false);
    StartTask(LoginSoon());
}

Task AuditLoginPanel::LoginSoon() {
    co_await NextFrame();
    AuditGameManager::Instance()->Login();
}

REFLECT(AuditLoginPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
