#include "games/common/screens/PauseScreen.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace helvon {
void PauseScreen::Wire() {
    OnClick(_bgmSwitchBtn, [this] { SwitchMusic(_musicImg, _musicSwitctList); });
    OnClick(_ruleBtn, [this] { ShowRules(); });
    CloseWith(_continueBtn);
    if (_restartBtn)
        _restartBtn->onClick.AddListener(this, [this] {
            Close();
            RestartGame();
        });
    if (_loginBtn)
        _loginBtn->onClick.AddListener(this, [this] {
            Close();
            ShowHome();
        });
}

void PauseScreen::Refresh() {
    ShowMusicIcon(_musicImg, _musicSwitctList);
    if (const std::optional<int> best = HighScore()) SetText(_highScoreText, BestScoreLabel(*best));
}

REFLECT(PauseScreen, GamePanel) {
    type.field("_highScoreText", &PauseScreen::_highScoreText, Content)
        .field("_bgmSwitchBtn", &PauseScreen::_bgmSwitchBtn, Content)
        .field("_ruleBtn", &PauseScreen::_ruleBtn, Content)
        .field("_continueBtn", &PauseScreen::_continueBtn, Content)
        .field("_restartBtn", &PauseScreen::_restartBtn, Content)
        .field("_loginBtn", &PauseScreen::_loginBtn, Content)
        .field("_musicSwitctList", &PauseScreen::_musicSwitctList, Content)
        .field("_musicImg", &PauseScreen::_musicImg, Content);
}

}  // namespace helvon
