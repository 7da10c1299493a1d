#pragma once

// The idle works, in a recycling list: open them, raise them, and run their cycles for gold.

#include "games/audit/panels/BasePanel.h"
#include "uitoolkit/lists/ZuLoopDrag.h"

namespace helvon::DrovicGame {

class AuditTas1stPopPanel : public BasePanel {
public:
    void Show() override;
    void SetPanelInfo();

private:
    void OnCreate() override;
    void DrawRow(const Ref<SceneObject>& row, int work);
    void StartWork(int work);

    Ref<ZuLoopDrag> loopDrag_;
    std::vector<bool> isCountDown;
    std::vector<int> secondsLeft_;
};

}  // namespace helvon::DrovicGame
