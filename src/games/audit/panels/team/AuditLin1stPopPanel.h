#pragma once

// The lineup: six slots, each holding a pet or offering the list of the pets not in it; a pet's level goes up for
// gold.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditLin1stPopPanel : public BasePanel {
public:
    void Show() override;
    void SetPanelInfo();

    Ref<SceneObject> CloseButton;
    Ref<SceneObject> SoldiderPrefab;  // A slot.
    Ref<SceneObject> AddCardPanel;    // The pets to add.
    Ref<SceneObject> AcpCloseBtn;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloseBtnClick();
    void OnAcpCloseBtnClick();
    void OnAddCardClick(int slot);
    void OnGoGightClick(int index);
    void OnAddLevelClick(int index);
    void OnPrefabTouchBtnClick(const Ref<SceneObject>& father, int index);
    void OnNotFightBtnClick(int index);
    void ShowPet(const Ref<SceneObject>& row, const AuditPet& pet) const;

    const std::vector<AuditPet>* curpetList = nullptr;
    std::vector<Ref<SceneObject>> soliderItems;
    int lastIndex = 0;
};

}  // namespace helvon::DrovicGame
