#pragma once

// The seven-day sign-in.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditLog1stPopPanel : public BasePanel {
public:
    void Show() override;

    Ref<SceneObject> CloseButton;
    Ref<SceneObject> btnQianDao, textQDLQName;  // The sign button and its label.
    Ref<SceneObject> textTiShi;                 // Today is signed.
    Ref<SceneObject> imageEw;                   // All seven days are claimed.
    // Day k at k − 1: its claimed overlay, its rewards' container and their hidden entry, and the icon in that entry.
    std::vector<Ref<SceneObject>> btnDangBan, daoJuPosFather, daoJuPos, daoJuObj;

private:
    void OnCreate() override;
    void Refresh();
    void ShowDay(int day) const;
};

}  // namespace helvon::DrovicGame
