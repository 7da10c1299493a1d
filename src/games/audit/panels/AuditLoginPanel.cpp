#include "games/audit/panels/AuditLoginPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "games/audit/scene/AuditGameManager.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {

// The enter button signs in at once, without the game's debounce; it and the label stay hidden, as the panel signs
// in by itself.
void AuditLoginPanel::OnCreate() {
    if (const Ref<SceneObject> enter = Part("Enter")) {
        if (const Ref<Button> button = enter->GetComponent<Button>()) {
            button->onClick.AddListener(enter, [] { AuditGameManager::Instance()->Login(); });
        }
        enter->SetActive(false);
    }
    SetShown("Loading", false);
}

void AuditLoginPanel::Show() {
    SingleGamePanelManager::Instance()->Show(PanelEnum::LoginPanel);
    StartTask(LoginSoon());
}

Task AuditLoginPanel::LoginSoon() {
    co_await NextFrame();
    AuditGameManager::Instance()->Login();
}

REFLECT(AuditLoginPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
