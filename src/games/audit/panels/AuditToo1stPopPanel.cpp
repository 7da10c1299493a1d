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
    if (const Ref<AuditTimerManager> timers = AuditTimerManager::Instance()) {
        timers->RemoveTimerEvent("AuditToo1stPopPanel");
        timers->AddTimerEvent("AuditToo1stPopPanel", kTipSeconds, [self = Ref(this)](int) {
            if (self) self->Hide();
        });
    }
}

REFLECT(AuditToo1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
