/*
 * Shows the backpack as two tabs, one for the resting pets and one for the free equipment. The tab
 * buttons and Show all go through Select, which remembers the tab, switches the marks and pages,
 * and rebuilds the rows of the chosen tab from the player's record. The rows only display, as no
 * clicks are attached to them.
 */
#include "games/audit/panels/team/AuditBP1stPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/rules/EquipRules.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {

void AuditBP1stPopPanel::OnCreate() {
    SingleGamePanelManager::AddClick(CloseButton, [this] { OnCloseBtnClick(); });
    SingleGamePanelManager::AddClick(elfBtn, [this] { OnElfClick(); });
    SingleGamePanelManager::AddClick(equipBtn, [this] { OnEquipClick(); });
}

void AuditBP1stPopPanel::OnElfClick() {
    Select(BtnSelectEnum::EelfBtn);
}

void AuditBP1stPopPanel::OnEquipClick() {
    Select(BtnSelectEnum::EequipBtn);
}

void AuditBP1stPopPanel::OnCloseBtnClick() {
    Hide();
}

void AuditBP1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditBP1stPopPanel);
    // Opens on the tab last chosen, or on the equipment the first time, as mSelectEnum starts
    // there.
    Select(mSelectEnum);
}

void AuditBP1stPopPanel::Select(BtnSelectEnum bs) {
    mSelectEnum = bs;
    const bool pets = bs == BtnSelectEnum::EelfBtn;
    // Each part is paired with whether it shows: for the pets, elfSelect and ElfPanel go on and
    // the equipment's two go off. Parts that are not set are skipped.
    for (const auto& [part, shown] :
         {std::pair{elfSelect, pets}, {equipSelect, !pets}, {ElfPanel, pets}, {EquipPanel, !pets}}) {
        if (part) part->SetActive(shown);
    }
    // Only the chosen tab is filled. Both fillers set NoEquipTextObj, so running the two would
    // leave the text telling of the wrong tab.
    if (pets) return UpdateElfState();
    UpdateButtonState();
}

void AuditBP1stPopPanel::UpdateElfState() {
    // These point into the player's own list, so they hold only while that list stays unchanged,
    // here until the method returns.
    std::vector<const AuditPet*> resting;
    for (const AuditPet& pet : Player().petList) {
        if (!pet.isGoFight) resting.push_back(&pet);
    }
    if (NoEquipTextObj) NoEquipTextObj->SetActive(resting.empty());
    const std::vector<Ref<SceneObject>> rows =
        Rows("Box/PetsPanel/Viewport/Content/Pet", static_cast<int>(resting.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        if (const GamePetConf* kind = Store().Tables().GetPetConf(resting[i]->cardid)) {
            SetImageOf(rows[i], "zb_img", TextureTag::Head, kind->iconName);
            SetTextOf(rows[i]->FindChild("Number_Text"), "Lv." + std::to_string(resting[i]->level));
        }
    }
}

void AuditBP1stPopPanel::UpdateButtonState() {
    std::vector<const AuditEquip*> free;
    for (const AuditEquip& equip : Player().EquipList) {
        // Equipment without a table row is dropped here, which lets the loop below use GetEquip's
        // result without a test.
        if (EquipRules::FreeCopies(equip) > 0 && Store().Tables().GetEquip(equip.zbId)) free.push_back(&equip);
    }
    if (NoEquipTextObj) NoEquipTextObj->SetActive(free.empty());
    const std::vector<Ref<SceneObject>> rows =
        Rows("Box/EquipPanel/Viewport/Content/ZBFrame1", static_cast<int>(free.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        SetImageOf(rows[i], "zb_img", TextureTag::ZhuangBei, Store().Tables().GetEquip(free[i]->zbId)->iconName);
        // The number counts the free copies, not all that are owned.
        SetTextOf(rows[i]->FindChild("Number_Text"), "x" + std::to_string(EquipRules::FreeCopies(*free[i])));
    }
}

REFLECT(BtnSelectEnum) {
    // The names are numbered from 1, as the enum is.
    type.values({"EelfBtn", "EequipBtn"}, 1);
}

REFLECT(AuditBP1stPopPanel, BasePanel) {
    type.field("CloseButton", &AuditBP1stPopPanel::CloseButton, Content)
        .field("elfBtn", &AuditBP1stPopPanel::elfBtn, Content)
        .field("equipBtn", &AuditBP1stPopPanel::equipBtn, Content)
        .field("elfSelect", &AuditBP1stPopPanel::elfSelect, Content)
        .field("equipSelect", &AuditBP1stPopPanel::equipSelect, Content)
        .field("ElfPanel", &AuditBP1stPopPanel::ElfPanel, Content)
        .field("EquipPanel", &AuditBP1stPopPanel::EquipPanel, Content)
        .field("NoEquipTextObj", &AuditBP1stPopPanel::NoEquipTextObj, Content);
}

}  // namespace helvon::DrovicGame
