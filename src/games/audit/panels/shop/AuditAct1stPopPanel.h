#pragma once

// The two monthly cards and the growth fund, bought through the SDK, and which of them the player owns.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditAct1stPopPanel : public BasePanel {
public:
    void Show() override;
    void RefreshButtonState();

private:
    void OnCreate() override;
};

}  // namespace helvon::DrovicGame
