#pragma once

// The end of a tower fight: won, with the round's name and stars, or lost. A tap anywhere closes it and calls its
// opener back.

#include <optional>

#include "games/audit/panels/BasePanel.h"
#include "games/audit/stage/AuditTBFight.h"

namespace helvon::DrovicGame {

class FightResultPopPanel : public BasePanel {
public:
    // Opens for the result set in `mResult`.
    void Show() override;
    void OnShow() override;
    void OnReturnClick() override;

    Ref<SceneObject> WinPanel;
    Ref<SceneObject> WinPanel_DungeonName;
    Ref<SceneObject> WinPanel_DungeonDiff;
    Ref<SceneObject> LosePanel;
    Ref<SceneObject> BgObj;

    std::optional<FightResult> mResult;
    std::function<void()> mCloseCallback;

private:
    void OnClickAnyButton2Close() { OnReturnClick(); }
};

}  // namespace helvon::DrovicGame
