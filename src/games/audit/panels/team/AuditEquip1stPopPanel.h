#pragma once

// The equipment owned: levels, and copies in use.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditEquip1stPopPanel : public BasePanel {
public:
    void Show() override;
    void UpdateButtonState();

private:
    void OnCreate() override;
};

}  // namespace helvon::DrovicGame
