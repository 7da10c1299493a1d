#pragma once

// The tower: its chapters, the ten rounds of the chosen one, the tries left, and the start of a fight.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class FightTowerPanel : public BasePanel {
public:
    void Show() override;

private:
    void OnCreate() override;
    void RefreshRightRoundInfo();
    void OnClickChapterIcon(int round);

    int topChapter = 0;
    int currentChapter = 0;
};

}  // namespace helvon::DrovicGame
