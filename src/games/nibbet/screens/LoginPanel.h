#pragma once

#include "games/common/screens/HomeScreen.h"
#include "games/nibbet/board/GameLogicMgr.h"
#include "games/nibbet/board/Offers.h"

namespace helvon::nibbet {

// The home screen (see HomeScreen), with the gold and the best crop besides, and the doors to the handbook, the fund
// and the recharge activity. Its welfare button claims the gift of the day.
class LoginPanel : public PanelOf<GameLogicMgr, HomeScreen> {
public:
    static void Show();

    Ref<Text> _coinNumText, _highCropText;
    Ref<Button> _coinAddBtn, _handbookBtn, _fundBtn, _activityBtn;

private:
    void Wire() override;
    void Refresh() override;
    void OnResourceChange(PropTypeEnum kind);

    std::optional<int> Diamonds() const override;
    std::optional<int> HighScore() const override;
    Subscription ListenToResources() override;
    void OpenShop() override;
    void ShowRules() override;
    void OpenWelfare() override;
    void OpenMonthCards() override;
    void StartGame() override;
};

}  // namespace helvon::nibbet
