#pragma once

// Role creation: a name and a choice of boy or girl.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditCreateRolePanel : public BasePanel {
public:
    void Show() override;

private:
    void OnCreate() override;
    void ClickConfirm();
    void Choose(int sex);

    int sex_ = 1;
};

}  // namespace helvon::DrovicGame
