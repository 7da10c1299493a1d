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
    Click("Box/Close", [this] { Hide(); });
}

void AuditEquip1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditEquip1stPopPanel);
    UpdateButtonState();
}

void AuditEquip1stPopPanel::UpdateButtonState() {
    const auto& owned = Player().EquipList;
    SetShown("Box/NoEquipText", owned.empty());
    const std::vector<Ref<SceneObject>> rows = Rows("Box/List/Viewport/Content/Equip", static_cast<int>(owned.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const AuditEquip& equip = owned[i];
        const SingleGameEquipConf* row = Store().Tables().GetEquip(equip.zbId);
        if (!row) {
            rows[i]->SetActive(false);
            continue;
        }
        SetImageOf(rows[i], "Face", TextureTag::ZhuangBei, row->iconName);
        SetTextOf(rows[i]->FindChild("Name"), Translate(row->nameID) + "  LV." + std::to_string(equip.zbLV));
        SetTextOf(rows[i]->FindChild("Desc"), Translate(row->zbdisID));
        SetTextOf(rows[i]->FindChild("InUse"), Translate(kInUse, equip.gofightCount, equip.zbCount));
        SetTextOf(rows[i]->FindChild("Up/Text"), std::to_string(row->lvUpCost));
        // A piece is raised, and taken out of use, only while a copy of it is in use.
        const bool inUse = equip.gofightCount > 0;
        SetShownOf(rows[i], "InUse", inUse);
        SetShownOf(rows[i], "Up", inUse);
        SetShownOf(rows[i], "Unload", inUse);
        const int zbId = equip.zbId;
        ClickOf(rows[i], "Up", [this, zbId, shown = rows[i]] {
            if (!EquipRules(Store()).UpLevel(zbId)) return;
            UpdateButtonState();
            StartTask(playUpZbEffect(shown));
        });
        ClickOf(rows[i], "Use", [this, zbId] {
            if (EquipRules(Store()).GoFight(zbId)) UpdateButtonState();
        });
        ClickOf(rows[i], "Unload", [this, zbId] {
            if (EquipRules(Store()).UnLoad(zbId)) UpdateButtonState();
        });
    }
}

Task AuditEquip1stPopPanel::playUpZbEffect(Ref<SceneObject> row) {
    const Ref<SceneObject> effect = Part("Box/AtlasEffect");
    if (effect) effect->SetActive(false);
    co_await NextFrame();
    const Ref<SceneObject> face = row ? row->FindChild("Face") : nullptr;
    if (!effect || !face) co_return;
    effect->GetTransform().SetPosition(face->GetTransform().Position());
    effect->SetActive(false);
    effect->SetActive(true);
    effect->GetTransform().SetAsLastSibling();
    hideEffect_.Cancel();
    hideEffect_ = Invoke(kEffectSeconds, [effect] {
        if (effect) effect->SetActive(false);
    });
}

REFLECT(AuditEquip1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
