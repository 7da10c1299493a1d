#pragma once

// The equipment owned: levels, and copies in use.

#include "engine/core/Task.h"
#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditEquip1stPopPanel : public BasePanel {
public:
    void Show() override;
    void UpdateButtonState();

private:
    void OnCreate() override;
    void OnEnable() override { SetShown("Box/AtlasEffect", false); }
    // Over the picture of the row whose level went up, once the rebuilt list has placed it, on the next frame.
    Task playUpZbEffect(Ref<SceneObject> row);

    CallHandle hideEffect_;
};

}  // namespace helvon::DrovicGame
