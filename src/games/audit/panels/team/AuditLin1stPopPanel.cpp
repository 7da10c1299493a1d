/*
 * Shows the lineup's slots and, in AddCardPanel, the resting pets that can fill them. SetPanelInfo
 * draws the slots and OnAddCardClick the list of pets; clicks in either go to LineupRules. Two
 * kinds of index are in play: a slot, matched by a pet's fightPos, and a pet's place in petList,
 * which the rules take. Adding pets redraws only the list, and the slots catch up when it is
 * closed. The player's record is saved on closing the list or the panel, and on disabling.
 */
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
    SingleGamePanelManager::AddClick(CloseButton, [this] { OnCloseBtnClick(); });
    if (AddCardPanel) AddCardPanel->SetActive(false);
    SingleGamePanelManager::AddClick(AcpCloseBtn, [this] { OnAcpCloseBtnClick(); });
}

void AuditLin1stPopPanel::OnEnable() {
    // Points at the player's live pet list, so later changes to the pets are seen without setting
    // it again.
    if (AuditGameManager::Instance()) curpetList = &Player().petList;
}

void AuditLin1stPopPanel::OnDisable() {
    // The panel may be disabled after the game's manager has gone, and then there is no record
    // left to save.
    if (AuditGameManager::Instance()) Store().SaveMyPlayer();
}

void AuditLin1stPopPanel::OnCloseBtnClick() {
    Hide();
    Store().SaveMyPlayer();
}

void AuditLin1stPopPanel::OnAcpCloseBtnClick() {
    if (AddCardPanel) AddCardPanel->SetActive(false);
    // The slots have not been redrawn while pets were being added, so this is where the new ones
    // appear.
    SetPanelInfo();
    Store().SaveMyPlayer();
}

void AuditLin1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditLin1stPopPanel);
    if (AddCardPanel) AddCardPanel->SetActive(false);
    SetPanelInfo();
}

// A pet's face, name and strength, in a slot or in the list of pets to add.
void AuditLin1stPopPanel::ShowPet(const Ref<SceneObject>& row, const AuditPet& pet) const {
    const GamePetConf* kind = Store().Tables().GetPetConf(pet.cardid);
    // A pet whose card has no table row leaves the row's face and texts untouched.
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
    soliderItems = RowsOf(SoldiderPrefab, LineupRules::LineUpMaxCapacity);
    // Every slot is first drawn empty and then filled from the pets. Without this pass, a slot
    // whose pet was taken out would go on showing it.
    for (int slot = 0; slot < static_cast<int>(soliderItems.size()); ++slot) {
        SetShownOf(soliderItems[slot], "BgWeapon", false);
        SetShownOf(soliderItems[slot], "AddCard", true);
        // Hidden at each redraw, so a removal button brought up by a touch does not stay.
        SetShownOf(soliderItems[slot], "BgWeapon/NotGoFightBtn", false);
        ClickOf(soliderItems[slot], "AddCard", [this, slot] { OnAddCardClick(slot); });
    }
    for (int i = 0; i < static_cast<int>(pets.size()); ++i) {
        const AuditPet& pet = pets[i];
        // Pets out of the lineup or with a place outside the slots are passed over. With six
        // slots, places 0 to 5 are drawn.
        if (!pet.isGoFight || pet.fightPos < 0 || pet.fightPos >= static_cast<int>(soliderItems.size())) continue;
        const Ref<SceneObject>& slot = soliderItems[pet.fightPos];
        SetShownOf(slot, "BgWeapon", true);
        SetShownOf(slot, "AddCard", false);
        const Ref<SceneObject> shown = slot->FindChild("BgWeapon");
        ShowPet(shown, pet);
        // The price and the handlers take i, the pet's place in petList, not its slot: the pet at
        // index 4 may well stand in slot 0.
        SetTextOf(shown->FindChild("Up/Text"), std::to_string(lineup.LevelUpPrice(i)));
        ClickOf(shown, "Up", [this, i] { OnAddLevelClick(i); });
        ClickOf(shown, "ClickInfoArea", [shown, i, this] { OnPrefabTouchBtnClick(shown, i); });
    }
}

void AuditLin1stPopPanel::OnAddLevelClick(int index) {
    // The whole panel is redrawn, as the level, the stats and the next price may all change; a
    // refusal leaves it alone.
    if (LineupRules(Store()).AddLevel(index)) SetPanelInfo();
}

// Taking a pet out needs two clicks: a touch on the pet brings up the button, and the button
// removes it. Here father is the slot's BgWeapon part, so the button is found directly under it.
void AuditLin1stPopPanel::OnPrefabTouchBtnClick(const Ref<SceneObject>& father, int index) {
    SetShownOf(father, "NotGoFightBtn", true);
    ClickOf(father, "NotGoFightBtn", [this, index] { OnNotFightBtnClick(index); });
}

void AuditLin1stPopPanel::OnNotFightBtnClick(int index) {
    LineupRules(Store()).NotFight(index);
    SetPanelInfo();
}

void AuditLin1stPopPanel::OnAddCardClick(int slot) {
    // Kept for OnGoGightClick, which is told only the pet and must know the slot it was picked
    // for.
    lastIndex = slot;
    if (AddCardPanel) AddCardPanel->SetActive(true);
    const bool allIn = LineupRules(Store()).IsAllGoFight();
    SetShown("Box/AddCardPanel/AllFightText", allIn);
    std::vector<int> resting;
    const std::vector<AuditPet>& pets = curpetList ? *curpetList : Player().petList;
    for (int i = 0; i < static_cast<int>(pets.size()); ++i) {
        // With four pets, of which 0 and 2 are in the lineup, this holds 1 and 3, so the second
        // row stands for pet 3. It stays empty when allIn is set.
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
    // A result of 0 or more is taken as the next slot to fill: it replaces lastIndex, and the list
    // is drawn again without the pets now in the lineup. A negative one leaves the list as drawn.
    if (free >= 0) OnAddCardClick(free);
}

REFLECT(AuditLin1stPopPanel, BasePanel) {
    type.field("CloseButton", &AuditLin1stPopPanel::CloseButton, Content)
        .field("SoldiderPrefab", &AuditLin1stPopPanel::SoldiderPrefab, Content)
        .field("AddCardPanel", &AuditLin1stPopPanel::AddCardPanel, Content)
        .field("AcpCloseBtn", &AuditLin1stPopPanel::AcpCloseBtn, Content);
}

}  // namespace helvon::DrovicGame
