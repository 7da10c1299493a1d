#pragma once

// The first panel: it signs in one frame after it shows; the player never waits on it.

#include "engine/core/Task.h"
#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditLoginPanel : public BasePanel {
public:
    void Show() override;

private:
    void OnCreate() override;
    Task LoginSoon();
};

}  // namespace helvon::DrovicGame
