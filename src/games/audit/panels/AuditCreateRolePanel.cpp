/*
 * Takes a name and a choice of boy or girl and hands both to the session. OnCreate wires the
 * buttons and makes the boy the standing choice. Each tap on a figure goes through Choose, which
 * keeps mRoleType and the pictures in step, while the name is read only when the confirm button is
 * pressed.
 */
#include "games/audit/panels/AuditCreateRolePanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/InputField.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kNameNeeded = 10162;

// A picture or button the scene does not have is passed over.
void SetShownIf(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AuditCreateRolePanel::OnCreate() {
    SetShownIf(suiJiMingZi, false);
    SingleGamePanelManager::AddClick(btnQueDing, [this] { ClickConfirm(); });
    SingleGamePanelManager::AddClick(ButtonChoseBoy, [this] { Choose(ButtonChoseBoy); });
    SingleGamePanelManager::AddClick(ButtonChoseGril, [this] { Choose(ButtonChoseGril); });
    // Set before the call below, which then shows the name input and clears the flag; later
    // choices leave the input alone.
    isFirstClick = true;
    Choose(ButtonChoseBoy);
}

void AuditCreateRolePanel::Show() {
    SingleGamePanelManager::Instance()->Show(PanelEnum::CreateRolePanel);
}

// The one chosen is lit and marked, the other darkened.
void AuditCreateRolePanel::Choose(const Ref<SceneObject>& button) {
    if (isFirstClick) {
        SetShownIf(PanelInput, true);
        isFirstClick = false;
    }
    const bool boy = button == ButtonChoseBoy;
    // 1 is the boy, 2 the girl; any button other than the boy's counts as the girl's.
    mRoleType = boy ? 1 : 2;
    SetShownIf(BoyLight, boy);
    SetShownIf(BoyBall, boy);
    SetShownIf(BoyDark, !boy);
    SetShownIf(GirlLight, !boy);
    SetShownIf(GirlBall, !boy);
    SetShownIf(GirlDark, boy);
}

void AuditCreateRolePanel::ClickConfirm() {
    // Without a text field the name is empty too, so the tip shows and the session is not asked.
    const std::string name = nameText ? nameText->GetText() : "";
    // Only an empty name is refused: one of spaces is a name.
    if (name.empty()) {
        AuditFeedback::Tell(Store().feedback.tip, kNameNeeded);
        return;
    }
    Session().ConfirmRole(name, mRoleType);
}

// isFirstClick and mRoleType have no entry, being state that OnCreate and Choose set.
REFLECT(AuditCreateRolePanel, BasePanel) {
    type.field("nameText", &AuditCreateRolePanel::nameText, Content)
        .field("btnQueDing", &AuditCreateRolePanel::btnQueDing, Content)
        .field("suiJiMingZi", &AuditCreateRolePanel::suiJiMingZi, Content)
        .field("ButtonChoseBoy", &AuditCreateRolePanel::ButtonChoseBoy, Content)
        .field("ButtonChoseGril", &AuditCreateRolePanel::ButtonChoseGril, Content)
        .field("BoyLight", &AuditCreateRolePanel::BoyLight, Content)
        .field("BoyDark", &AuditCreateRolePanel::BoyDark, Content)
        .field("BoyBall", &AuditCreateRolePanel::BoyBall, Content)
        .field("GirlLight", &AuditCreateRolePanel::GirlLight, Content)
        .field("GirlDark", &AuditCreateRolePanel::GirlDark, Content)
        .field("GirlBall", &AuditCreateRolePanel::GirlBall, Content)
        .field("PanelInput", &AuditCreateRolePanel::PanelInput, Content);
}

}  // namespace helvon::DrovicGame
