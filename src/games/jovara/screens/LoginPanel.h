#pragma once

#include "games/common/screens/HomeScreen.h"
#include "games/jovara/board/GameLogicMgr.h"

namespace helvon::jovara {

// The home screen (see HomeScreen), with a door to the free potion besides. Its rules are the tutorial, which ends on
// this screen, and its welfare button opens the recharge bags.
class LoginPanel : public PanelOf<GameLogicMgr, HomeScreen> {
public:
    static void Show();

    Ref<Button> _reviveBtn;

private:
    void Wire() override;

    std::optional<int> Diamonds() const override;
    std::optional<int> HighScore() const override;
    Subscription ListenToResources() override;
    void OpenShop() override;
    void ShowRules() override;
    void OpenWelfare() override;
    void OpenMonthCards() override;
    void StartGame() override;
};

}  // namespace helvon::jovara
