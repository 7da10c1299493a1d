#pragma once

// The idle works, in a recycling list: open them, raise them, and run their cycles for gold.

#include "games/audit/panels/BasePanel.h"
#include "uitoolkit/lists/ZuLoopDrag.h"

namespace helvon::DrovicGame {

class AuditTas1stPopPanel : public BasePanel {
public:
    void Show() override;
    void SetPanelInfo();

    Ref<SceneObject> CloseButton;
    Ref<SceneObject> TaskPrefab;  // The list's row.

private:
    void OnCreate() override;
    // The list's rows count from 1: row k + 1 shows work k.
    void UpdateItemInfo_Task(const Ref<SceneObject>& obj, int index);
    void DrawRow(const Ref<SceneObject>& row, int work);
    void OnTaskClick(int id);
    void OnLevelUpClick(int id);
    void OnStartWorkClick(int id);
    void OnCloseBtnClick();
    void RefreshFunc(int sec, int id);
    void EndFunc(int index);

    int MAXTASKCOUNT = 5;
    Ref<ZuLoopDrag> loopDrag_;
    std::vector<bool> isCountDown;
    std::vector<int> secondsLeft_;
};

}  // namespace helvon::DrovicGame
