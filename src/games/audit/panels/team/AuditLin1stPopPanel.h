#pragma once

// The lineup: six slots, each holding a pet or offering the list of the pets not in it; a pet's level goes up for
// gold.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditLin1stPopPanel : public BasePanel {
public:
    void Show() override;
    void SetPanelInfo();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnAddCardClick(int slot);
    void OnGoGightClick(int index);
    void ShowPet(const Ref<SceneObject>& row, const AuditPet& pet) const;

    int lastIndex = 0;
};

}  // namespace helvon::DrovicGame
