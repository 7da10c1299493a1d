#pragma once

// The lineup: which pets fight, and their levels.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditLin1stPopPanel : public BasePanel {
public:
    void Show() override;
    void SetPanelInfo();

private:
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace helvon::DrovicGame
