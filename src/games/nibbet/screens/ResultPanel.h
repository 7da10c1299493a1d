#pragma once

#include "games/common/screens/ResultScreen.h"
#include "games/nibbet/board/GameLogicMgr.h"

namespace helvon::nibbet {

// The end of a game (see ResultScreen), which also pays gold for the score.
class ResultPanel : public PanelOf<GameLogicMgr, ResultScreen> {
public:
    Ref<Text> _coinText;

private:
    void Refresh() override;
    std::optional<Scores> CurrentScores() const override;
    void RestartGame() override;
    void ShowHome() override;
};

}  // namespace helvon::nibbet
