#pragma once

// The backpack: the pets that rest out of the lineup, and the equipment copies not in use.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

enum class BtnSelectEnum { EelfBtn = 1, EequipBtn };

class AuditBP1stPopPanel : public BasePanel {
public:
    void Show() override;
    void Select(BtnSelectEnum bs);

    Ref<SceneObject> CloseButton;
    Ref<SceneObject> elfBtn, equipBtn;        // The tabs,
    Ref<SceneObject> elfSelect, equipSelect;  // their marks of the chosen one,
    Ref<SceneObject> ElfPanel, EquipPanel;    // and their pages.
    Ref<SceneObject> NoEquipTextObj;

private:
    void OnCreate() override;
    void OnElfClick();
    void OnEquipClick();
    void OnCloseBtnClick();
    void UpdateElfState();
    void UpdateButtonState();

    BtnSelectEnum mSelectEnum = BtnSelectEnum::EequipBtn;
};

}  // namespace helvon::DrovicGame
