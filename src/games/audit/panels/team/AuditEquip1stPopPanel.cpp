#include "games/audit/panels/team/AuditEquip1stPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/rules/EquipRules.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kInUse = 16517;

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
        SetShownOf(rows[i], "Unload", equip.gofightCount > 0);
        const int zbId = equip.zbId;
        ClickOf(rows[i], "Up", [this, zbId] {
            if (EquipRules(Store()).UpLevel(zbId)) UpdateButtonState();
        });
        ClickOf(rows[i], "Use", [this, zbId] {
            if (EquipRules(Store()).GoFight(zbId)) UpdateButtonState();
        });
        ClickOf(rows[i], "Unload", [this, zbId] {
            if (EquipRules(Store()).UnLoad(zbId)) UpdateButtonState();
        });
    }
}

REFLECT(AuditEquip1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
