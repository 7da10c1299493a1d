#include "games/audit/panels/AuditCreateRolePanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/InputField.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kNameNeeded = 10162;

}  // namespace

void AuditCreateRolePanel::OnCreate() {
    Click("Card/Boy", [this] { Choose(1); });
    Click("Card/Girl", [this] { Choose(2); });
    Click("Card/Confirm", [this] { ClickConfirm(); });
    Choose(1);
}

void AuditCreateRolePanel::Show() {
    SingleGamePanelManager::Instance()->Show(PanelEnum::CreateRolePanel);
}

void AuditCreateRolePanel::Choose(int sex) {
    sex_ = sex;
    // The one chosen is lit and marked, the other darkened.
    SetShown("Card/Boy/Mark", sex == 1);
    SetShown("Card/Boy/Dark", sex != 1);
    SetShown("Card/Girl/Mark", sex == 2);
    SetShown("Card/Girl/Dark", sex != 2);
}

void AuditCreateRolePanel::ClickConfirm() {
    const Ref<SceneObject> field = Part("Card/NameInput");
    const Ref<InputField> input = field ? field->GetComponent<InputField>() : nullptr;
    const std::string name = input ? input->GetText() : "";
    // Only an empty name is refused: one of spaces is a name.
    if (name.empty()) {
        AuditFeedback::Tell(Store().feedback.tip, kNameNeeded);
        return;
    }
    Session().ConfirmRole(name, sex_);
}

REFLECT(AuditCreateRolePanel, BasePanel) {}

}  // namespace helvon::DrovicGame
