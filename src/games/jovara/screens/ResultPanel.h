#pragma once

#include "games/common/screens/ResultScreen.h"
#include "games/jovara/board/GameLogicMgr.h"

namespace helvon::jovara {

// The end of a game (see ResultScreen); this game pays nothing for the score.
class ResultPanel : public PanelOf<GameLogicMgr, ResultScreen> {
private:
    std::optional<Scores> CurrentScores() const override;
    void RestartGame() override;
    void ShowHome() override;
};

}  // namespace helvon::jovara
