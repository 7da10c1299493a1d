/*
 * Lists the owned equipment and lets the player raise it, put a copy in use or take one out. The
 * row buttons carry the piece's zbId to EquipRules, and when the rule succeeds UpdateButtonState
 * draws the list again from the player's record. Raising a level also starts a short effect over
 * the row's picture, which waits a frame for the rebuilt list and is then hidden by a timer.
 */
#include "games/audit/panels/team/AuditEquip1stPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/rules/EquipRules.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kInUse = 16517;
constexpr double kEffectSeconds = 0.8;

}  // namespace

void AuditEquip1stPopPanel::OnCreate() {
    SingleGamePanelManager::AddClick(CloseButton, [this] { OnCloseBtnClick(); });
}

void AuditEquip1stPopPanel::OnEnable() {
    // An effect left on when the panel closed must not show when it opens again.
    if (effect) effect->SetActive(false);
}

void AuditEquip1stPopPanel::OnStart() {
    // Points at the player's live list, not a copy, so a redraw sees what the rules have changed.
    curEquipList = &Player().EquipList;
}

void AuditEquip1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditEquip1stPopPanel);
    UpdateButtonState();
}

void AuditEquip1stPopPanel::OnCloseBtnClick() {
    Hide();
}

void AuditEquip1stPopPanel::UpdateButtonState() {
    // The pointer is null until OnStart has run; the fallback reads the same list, so a redraw
    // does not depend on that order.
    const auto& owned = curEquipList ? *curEquipList : Player().EquipList;
    if (NoEquipTextObj) NoEquipTextObj->SetActive(owned.empty());
    const std::vector<Ref<SceneObject>> rows = RowsOf(equipPrefab, static_cast<int>(owned.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const AuditEquip& equip = owned[i];
        const SingleGameEquipConf* row = Store().Tables().GetEquip(equip.zbId);
        if (!row) {
            // The row is hidden, not removed, so that rows[i] still goes with owned[i] for the
            // pieces after it.
            rows[i]->SetActive(false);
            continue;
        }
        SetImageOf(rows[i], "Face", TextureTag::ZhuangBei, row->iconName);
        AssignText(rows[i], *row, equip);
        // A piece is raised, and taken out of use, only while a copy of it is in use.
        const bool inUse = equip.gofightCount > 0;
        SetShownOf(rows[i], "InUse", inUse);
        SetShownOf(rows[i], "Up", inUse);
        SetShownOf(rows[i], "Unload", inUse);
        // The id is copied for the handlers, as a reference into the list may no longer hold when
        // a click comes.
        const int zbId = equip.zbId;
        ClickOf(rows[i], "Up", [this, zbId, shown = rows[i]] { OnUpZbButtonClick(shown, zbId); });
        ClickOf(rows[i], "Use", [this, zbId] { OnGoFtButtonClick(zbId); });
        ClickOf(rows[i], "Unload", [this, zbId] { OnUnLoadButtonClick(zbId); });
    }
}

void AuditEquip1stPopPanel::AssignText(const Ref<SceneObject>& obj, const SingleGameEquipConf& curEquip,
                                       const AuditEquip& localEquip) {
    SetTextOf(obj->FindChild("Name"), Translate(curEquip.nameID) + "  LV." + std::to_string(localEquip.zbLV));
    SetTextOf(obj->FindChild("Desc"), Translate(curEquip.zbdisID));
    // Copies in use come first, then copies owned, such as 2 and 5.
    SetTextOf(obj->FindChild("InUse"), Translate(kInUse, localEquip.gofightCount, localEquip.zbCount));
    SetTextOf(obj->FindChild("Up/Text"), std::to_string(curEquip.lvUpCost));
}

void AuditEquip1stPopPanel::OnUpZbButtonClick(const Ref<SceneObject>& row, int zbid) {
    // A refused level-up neither redraws the list nor plays the effect.
    if (!EquipRules(Store()).UpLevel(zbid)) return;
    UpdateButtonState();
    StartTask(playUpZbEffect(row));
}

void AuditEquip1stPopPanel::OnGoFtButtonClick(int zbid) {
    if (EquipRules(Store()).GoFight(zbid)) UpdateButtonState();
}

void AuditEquip1stPopPanel::OnUnLoadButtonClick(int zbid) {
    if (EquipRules(Store()).UnLoad(zbid)) UpdateButtonState();
}

// The row is taken by value because the coroutine goes on after the click handler has returned.
Task AuditEquip1stPopPanel::playUpZbEffect(Ref<SceneObject> row) {
    if (effect) effect->SetActive(false);
    co_await NextFrame();
    // Looked up after the wait, since the row or the effect may have gone in that frame.
    const Ref<SceneObject> face = row ? row->FindChild("Face") : nullptr;
    if (!effect || !face) co_return;
    effect->GetTransform().SetPosition(face->GetTransform().Position());
    // Off and on again, so that the effect starts afresh even if another call turned it on during
    // the wait.
    effect->SetActive(false);
    effect->SetActive(true);
    effect->GetTransform().SetAsLastSibling();
    // Without this, a level-up 0.5 seconds after another would lose its effect after 0.3 seconds,
    // to the first one's timer.
    hideEffect_.Cancel();
    hideEffect_ = Invoke(kEffectSeconds, [shown = effect] {
        if (shown) shown->SetActive(false);
    });
}

REFLECT(AuditEquip1stPopPanel, BasePanel) {
    type.field("CloseButton", &AuditEquip1stPopPanel::CloseButton, Content)
        .field("content", &AuditEquip1stPopPanel::content, Content)
        .field("equipPrefab", &AuditEquip1stPopPanel::equipPrefab, Content)
        .field("effect", &AuditEquip1stPopPanel::effect, Content)
        .field("NoEquipTextObj", &AuditEquip1stPopPanel::NoEquipTextObj, Content);
}

}  // namespace helvon::DrovicGame
