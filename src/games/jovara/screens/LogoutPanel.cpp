#include "games/jovara/screens/LogoutPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/jovara/board/GameLogicMgr.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/play/MainPanel.h"
#include "games/jovara/record/PlayerManager.h"
#include "games/jovara/tutorial/GuildPanel.h"

namespace helvon::jovara {
namespace {

constexpr int kHighScoreLabel = 10258;

}  // namespace

void LogoutPanel::Show() {
    PanelManager::Instance()->ShowPopPanel(PanelEnum::LogoutPanel);
}

void LogoutPanel::OnCreate() {
    OnClick(_bgmSwitchBtn, this, [this] { ShowMusicIcon(_musicImg, _musicSwitctList, true); });
    OnClick(_ruleBtn, this, [] { GuildPanel::Show(false); });
    OnClick(_continueBtn, this, [this] { Close(*this); });
    OnClick(_restartBtn, this, [this] {
        Close(*this);
        PanelManager::Instance()->MainPanel->RestartGame();
    });
    OnClick(_loginBtn, this, [this] {
        Close(*this);
        PanelManager::Instance()->ShowPanel(PanelEnum::LoginPanel);
    });
}

void LogoutPanel::OnEnable() {
    ShowMusicIcon(_musicImg, _musicSwitctList);
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        SetLabel(_highScoreText, Labelled(kHighScoreLabel, players->GetPlayer().HighScore));
}

REFLECT(LogoutPanel, Component) {
    type.field("_highScoreText", &LogoutPanel::_highScoreText, Content)
        .field("_bgmSwitchBtn", &LogoutPanel::_bgmSwitchBtn, Content)
        .field("_ruleBtn", &LogoutPanel::_ruleBtn, Content)
        .field("_continueBtn", &LogoutPanel::_continueBtn, Content)
        .field("_restartBtn", &LogoutPanel::_restartBtn, Content)
        .field("_loginBtn", &LogoutPanel::_loginBtn, Content)
        .field("_musicSwitctList", &LogoutPanel::_musicSwitctList, Content)
        .field("_musicImg", &LogoutPanel::_musicImg, Content);
}

}  // namespace helvon::jovara
