#include "games/audit/panels/AuditToo1stPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "games/audit/time/AuditTimerManager.h"

namespace helvon::DrovicGame {
namespace {

constexpr float kTipSeconds = 1;

}  // namespace

void AuditToo1stPopPanel::ShowTip(const std::string& tip) {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditToo1stPopPanel);
    SetText("Box/Text", tip);
    // A second tip within the second replaces the text, but its timer is refused while the first one's is pending:
    // the tip hides a second after the first.
    if (const Ref<AuditTimerManager> timers = AuditTimerManager::Instance()) {
        timers->AddTimerEvent("AuditToo1stPopPanel", kTipSeconds, [self = Ref(this)](int) {
            if (self) self->Hide();
        });
    }
}

REFLECT(AuditToo1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
