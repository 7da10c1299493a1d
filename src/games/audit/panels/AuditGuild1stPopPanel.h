#pragma once

// The guide of a low-level player: a finger on the hub's works button, then on the first work not yet opened,
// which the second touch opens.

#include "engine/core/Task.h"
#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

enum class StepEnum { Step1 = 1, Step2 };

class AuditGuild1stPopPanel : public BasePanel {
public:
    // Starts the guide when the player is below `guildLevel` and has opened no work yet.
    void Show() override;
    void Step1();

    int guildLevel = 3;
    Ref<SceneObject> TaskBtn;
    Ref<SceneObject> TaskListUIParentObj;  // The works' rows, row k + 1 for work k.
    Ref<SceneObject> finger, buttonTouch;
    Ref<SceneObject> parentObj;  // What of the guide shows.

private:
    void OnCreate() override;
    void Touch();
    // Once the target's layout has placed it, on the next frame.
    Task PointAt(Ref<SceneObject> target);
    int FirstClosedWork() const;

    StepEnum stepid = StepEnum::Step1;
    bool isUnderway = false;
    std::vector<Ref<SceneObject>> OtherPanel;  // The other pop-ups, which the guide's first step closes.
    const std::vector<AuditWork>* workData = nullptr;
    const std::vector<GameWorkConf>* workConf = nullptr;
};

}  // namespace helvon::DrovicGame
