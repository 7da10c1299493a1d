#pragma once

// The equipment owned: levels, and copies in use.

#include "engine/core/Task.h"
#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditEquip1stPopPanel : public BasePanel {
public:
    void Show() override;
    void UpdateButtonState();

    Ref<SceneObject> CloseButton;
    Ref<SceneObject> content, equipPrefab;  // The rows' container and their hidden template.
    Ref<SceneObject> effect;                // The level-up's.
    Ref<SceneObject> NoEquipTextObj;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpZbButtonClick(const Ref<SceneObject>& row, int zbid);
    void OnGoFtButtonClick(int zbid);
    void OnUnLoadButtonClick(int zbid);
    void OnCloseBtnClick();
    void AssignText(const Ref<SceneObject>& obj, const SingleGameEquipConf& curEquip, const AuditEquip& localEquip);
    // Over the picture of the row whose level went up, once the rebuilt list has placed it, on the next frame.
    Task playUpZbEffect(Ref<SceneObject> row);

    const std::vector<AuditEquip>* curEquipList = nullptr;
    CallHandle hideEffect_;
};

}  // namespace helvon::DrovicGame
