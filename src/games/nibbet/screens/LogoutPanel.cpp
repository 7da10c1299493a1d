#include "games/nibbet/screens/LogoutPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/board/GameLogicMgr.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/play/MainPanel.h"
#include "games/nibbet/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {

void LogoutPanel::Show() {
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPopPanel(PanelEnum::LogoutPanel);
}

void LogoutPanel::Wire() {
    OnClick(_bgmSwitchBtn, [this] {
        if (const Ref<GameLogicMgr> logic = GameLogicMgr::Instance()) logic->SwitchMusic();
        ShowMusicIcon(_musicImg, _musicSwitctList);
    });
    OnClick(_ruleBtn, [] {
        if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPopPanel(PanelEnum::GuildPanel);
    });
    CloseWith(_continueBtn);
    if (_restartBtn)
        _restartBtn->onClick.AddListener(this, [this] {
            Close();
            const Ref<PanelManager> panels = PanelManager::Instance();
            if (panels && panels->MainPanel) panels->MainPanel->RestartGame();
        });
    if (_loginBtn)
        _loginBtn->onClick.AddListener(this, [this] {
            Close();
            if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPanel(PanelEnum::LoginPanel);
        });
}

void LogoutPanel::Refresh() {
    ShowMusicIcon(_musicImg, _musicSwitctList);
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        SetText(_highScoreText, Translate(10258) + ":" + std::to_string(players->currentPlayer.HighScore));
}

REFLECT(LogoutPanel, NibbetPanel) {
    type.field("_highScoreText", &LogoutPanel::_highScoreText, Content)
        .field("_bgmSwitchBtn", &LogoutPanel::_bgmSwitchBtn, Content)
        .field("_ruleBtn", &LogoutPanel::_ruleBtn, Content)
        .field("_continueBtn", &LogoutPanel::_continueBtn, Content)
        .field("_restartBtn", &LogoutPanel::_restartBtn, Content)
        .field("_loginBtn", &LogoutPanel::_loginBtn, Content)
        .field("_musicSwitctList", &LogoutPanel::_musicSwitctList, Content)
        .field("_musicImg", &LogoutPanel::_musicImg, Content);
}

}  // namespace helvon::nibbet
