#pragma once

// The tower: its chapters in a recycling list, the ten rounds of the chosen one, the tries left, and the start of a
// fight.

#include "games/audit/panels/BasePanel.h"
#include "uitoolkit/lists/ZuLoopDrag.h"

namespace helvon::DrovicGame {

class FightTowerPanel : public BasePanel {
public:
    void Show() override;
    // The diamonds and tries in the top row, written again after any grant or payment while the tower shows.
    void UpdateChallengeCount();

private:
    void OnCreate() override;
    void RefreshRightRoundInfo();
    void OnClickChapterIcon(int round);
    void DrawChapter(const Ref<SceneObject>& tab, int chapter);

    Ref<ZuLoopDrag> chapterList_;
    int topChapter = 0;
    int currentChapter = 0;
};

}  // namespace helvon::DrovicGame
