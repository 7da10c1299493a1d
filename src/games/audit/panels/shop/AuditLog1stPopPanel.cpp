#include "games/audit/panels/shop/AuditLog1stPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/rules/SignIn.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kDayName = 16617;

}  // namespace

void AuditLog1stPopPanel::OnCreate() {
    Click("Box/Close", [this] { Hide(); });
    Click("Box/Sign", [this] {
        if (SignIn(Store()).Sign()) Refresh();
    });
}

void AuditLog1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditLog1stPopPanel);
    Refresh();
}

void AuditLog1stPopPanel::Refresh() {
    const bool canSign = SignIn(Store()).Refresh();
    SetShown("Box/Sign", canSign);
    SetShown("Box/Signed", !canSign);
    const int progress = Player().signProgress;
    for (int day = 1; day <= SignIn::kDays; ++day) {
        const std::string cell = "Box/Days/Day" + std::to_string(day);
        SetText(cell + "/Name", Translate(kDayName, day));
        SetShown(cell + "/Done", day <= progress);
        SetShown(cell + "/Next", canSign && day == progress + 1);
    }
}

REFLECT(AuditLog1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
