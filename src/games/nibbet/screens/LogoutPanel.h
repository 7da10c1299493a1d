#pragma once

#include "games/common/screens/PauseScreen.h"
#include "games/nibbet/board/GameLogicMgr.h"

namespace helvon::nibbet {

// The pause pop-up of a game (see PauseScreen); its rules are the guide page.
class LogoutPanel : public PanelOf<GameLogicMgr, PauseScreen> {
public:
    static void Show();

private:
    std::optional<int> HighScore() const override;
    void ShowRules() override;
    void RestartGame() override;
    void ShowHome() override;
};

}  // namespace helvon::nibbet
