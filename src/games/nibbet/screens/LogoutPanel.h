#pragma once

#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

// The pause pop-up of a game.
class LogoutPanel : public NibbetPanel {
public:
    static void Show();

    Ref<Text> _highScoreText;
    Ref<Button> _bgmSwitchBtn, _ruleBtn, _continueBtn, _restartBtn, _loginBtn;
    std::vector<std::shared_ptr<Sprite>> _musicSwitctList;
    Ref<Image> _musicImg;

private:
    void Wire() override;
    void Refresh() override;
};

}  // namespace helvon::nibbet
