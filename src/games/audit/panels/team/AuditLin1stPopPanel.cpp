#include "games/audit/panels/team/AuditLin1stPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/rules/LineupRules.h"
#include "games/audit/scene/AuditGameManager.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kStats = 16521;

}  // namespace

void AuditLin1stPopPanel::OnCreate() {
    Click("Box/Close", [this] {
        Hide();
        Store().SaveMyPlayer();
    });
    SetShown("Box/AddCardPanel", false);
    Click("Box/AddCardPanel/ButtonClose", [this] {
        SetShown("Box/AddCardPanel", false);
        SetPanelInfo();
        Store().SaveMyPlayer();
    });
}

void AuditLin1stPopPanel::OnDisable() {
    if (AuditGameManager::Instance()) Store().SaveMyPlayer();
}

void AuditLin1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditLin1stPopPanel);
    SetShown("Box/AddCardPanel", false);
    SetPanelInfo();
}

// A pet's face, name and strength, in a slot or in the list of pets to add.
void AuditLin1stPopPanel::ShowPet(const Ref<SceneObject>& row, const AuditPet& pet) const {
    const GamePetConf* kind = Store().Tables().GetPetConf(pet.cardid);
    if (!kind) return;
    SetImageOf(row, "Face", TextureTag::Head, kind->iconName);
    SetTextOf(row->FindChild("Name"), kind->ShownName() + "  Lv." + std::to_string(pet.level));
    SetTextOf(row->FindChild("Stats"),
              Translate(kStats, kind->GetHpByLevel(pet.level), kind->GetAttackByLevel(pet.level)));
}

void AuditLin1stPopPanel::SetPanelInfo() {
    const LineupRules lineup(Store());
    const auto& pets = Player().petList;
    SetText("Box/Count", std::to_string(lineup.LineupSize()) + "/" + std::to_string(LineupRules::LineUpMaxCapacity));
    const std::vector<Ref<SceneObject>> slots =
        Rows("Box/List/Viewport/Content/HeroPrefab", LineupRules::LineUpMaxCapacity);
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        SetShownOf(slots[slot], "BgWeapon", false);
        SetShownOf(slots[slot], "AddCard", true);
        SetShownOf(slots[slot], "BgWeapon/NotGoFightBtn", false);
        ClickOf(slots[slot], "AddCard", [this, slot] { OnAddCardClick(slot); });
    }
    for (int i = 0; i < static_cast<int>(pets.size()); ++i) {
        const AuditPet& pet = pets[i];
        if (!pet.isGoFight || pet.fightPos < 0 || pet.fightPos >= static_cast<int>(slots.size())) continue;
        const Ref<SceneObject>& slot = slots[pet.fightPos];
        SetShownOf(slot, "BgWeapon", true);
        SetShownOf(slot, "AddCard", false);
        const Ref<SceneObject> shown = slot->FindChild("BgWeapon");
        ShowPet(shown, pet);
        SetTextOf(shown->FindChild("Up/Text"), std::to_string(lineup.LevelUpPrice(i)));
        ClickOf(shown, "Up", [this, i] {
            if (LineupRules(Store()).AddLevel(i)) SetPanelInfo();
        });
        ClickOf(shown, "ClickInfoArea", [shown, i, this] {
            SetShownOf(shown, "NotGoFightBtn", true);
            ClickOf(shown, "NotGoFightBtn", [this, i] {
                LineupRules(Store()).NotFight(i);
                SetPanelInfo();
            });
        });
    }
}

void AuditLin1stPopPanel::OnAddCardClick(int slot) {
    lastIndex = slot;
    SetShown("Box/AddCardPanel", true);
    const bool allIn = LineupRules(Store()).IsAllGoFight();
    SetShown("Box/AddCardPanel/AllFightText", allIn);
    std::vector<int> resting;
    const auto& pets = Player().petList;
    for (int i = 0; i < static_cast<int>(pets.size()); ++i) {
        if (!allIn && !pets[i].isGoFight) resting.push_back(i);
    }
    const std::vector<Ref<SceneObject>> rows =
        Rows("Box/AddCardPanel/List/Viewport/Content/ElfSelectPrefab", static_cast<int>(resting.size()));
    for (size_t row = 0; row < rows.size(); ++row) {
        const int index = resting[row];
        ShowPet(rows[row], pets[index]);
        ClickOf(rows[row], "ButtonGoFight", [this, index] { OnGoGightClick(index); });
    }
}

void AuditLin1stPopPanel::OnGoGightClick(int index) {
    const int free = LineupRules(Store()).GoFight(index, lastIndex);
    if (free >= 0) OnAddCardClick(free);
}

REFLECT(AuditLin1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
