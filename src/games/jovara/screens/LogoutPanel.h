#pragma once

#include "games/common/screens/PauseScreen.h"
#include "games/jovara/board/GameLogicMgr.h"

namespace helvon::jovara {

// The pause pop-up (see PauseScreen); its rules are the tutorial, which then leaves the player where it was.
class LogoutPanel : public PanelOf<GameLogicMgr, PauseScreen> {
public:
    static void Show();

private:
    std::optional<int> HighScore() const override;
    void ShowRules() override;
    void RestartGame() override;
    void ShowHome() override;
};

}  // namespace helvon::jovara
