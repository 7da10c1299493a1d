#include "games/audit/panels/team/AuditLin1stPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/rules/LineupRules.h"
#include "games/audit/scene/AuditGameManager.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kStats = 16521;
constexpr int kInLineup = 16515;
constexpr int kResting = 16516;

}  // namespace

void AuditLin1stPopPanel::OnCreate() {
    Click("Box/Close", [this] {
        Hide();
        Store().SaveMyPlayer();
    });
}

void AuditLin1stPopPanel::OnDisable() {
    if (AuditGameManager::Instance()) Store().SaveMyPlayer();
}

void AuditLin1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditLin1stPopPanel);
    SetPanelInfo();
}

void AuditLin1stPopPanel::SetPanelInfo() {
    const LineupRules lineup(Store());
    const auto& pets = Player().petList;
    SetText("Box/Count", std::to_string(lineup.LineupSize()) + "/" + std::to_string(LineupRules::LineUpMaxCapacity));
    const std::vector<Ref<SceneObject>> rows = Rows("Box/List/Viewport/Content/Pet", static_cast<int>(pets.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const AuditPet& pet = pets[i];
        const GamePetConf* kind = Store().Tables().GetPetConf(pet.cardid);
        if (!kind) continue;
        SetImageOf(rows[i], "Face", TextureTag::Head, kind->iconName);
        SetTextOf(rows[i]->FindChild("Name"), kind->ShownName() + "  Lv." + std::to_string(pet.level));
        SetTextOf(rows[i]->FindChild("Stats"),
                  Translate(kStats, kind->GetHpByLevel(pet.level), kind->GetAttackByLevel(pet.level)));
        SetTextOf(rows[i]->FindChild("Fight/Text"), Translate(pet.isGoFight ? kInLineup : kResting));
        SetShownOf(rows[i], "Fight/On", pet.isGoFight);
        SetTextOf(rows[i]->FindChild("Up/Text"), std::to_string(lineup.LevelUpPrice(i)));
        ClickOf(rows[i], "Fight", [this, i] {
            const LineupRules rules(Store());
            if (Player().petList[i].isGoFight) {
                rules.NotFight(i);
            } else {
                const auto slots = rules.Occupied();
                const auto free = std::find(slots.begin(), slots.end(), false);
                rules.GoFight(i, free == slots.end() ? 0 : static_cast<int>(free - slots.begin()));
            }
            SetPanelInfo();
        });
        ClickOf(rows[i], "Up", [this, i] {
            if (LineupRules(Store()).AddLevel(i)) SetPanelInfo();
        });
    }
}

REFLECT(AuditLin1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
