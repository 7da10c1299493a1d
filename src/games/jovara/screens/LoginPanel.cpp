#include "games/jovara/screens/LoginPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/jovara/board/GameLogicMgr.h"
#include "games/jovara/economy/ResourceTool.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/record/PlayerManager.h"
#include "games/jovara/shop/ActivityPanel.h"
#include "games/jovara/shop/MonthlyCardPanel.h"
#include "games/jovara/tutorial/GuildPanel.h"

namespace helvon::jovara {
namespace {

constexpr int kHighScoreLabel = 10258;

void Open(PanelEnum panel) {
    PanelManager::Instance()->ShowPopPanel(panel);
}

}  // namespace

void LoginPanel::Show() {
    PanelManager::Instance()->ShowPanel(PanelEnum::LoginPanel);
}

void LoginPanel::OnCreate() {
    OnClick(_bgmSwitchBtn, this, [this] { ShowMusicIcon(_musicImg, _musicSwitctList, true); });
    OnClick(_diamondAddBtn, this, [] { Open(PanelEnum::ShopPanel); });
    OnClick(_shopBtn, this, [] { Open(PanelEnum::ShopPanel); });
    OnClick(_guildBtn, this, [] { GuildPanel::Show(true); });
    OnClick(_welfareBtn, this, [] { ActivityPanel::Show(); });
    OnClick(_monthCardBtn, this, [] { MonthlyCardPanel::Show(); });
    OnClick(_reviveBtn, this, [] { Open(PanelEnum::ResurgencePanel); });
    OnClick(_gameStartBtn, this, [] { PanelManager::Instance()->ShowPanel(PanelEnum::MainPanel); });
}

void LoginPanel::OnEnable() {
    resourceChanges_ = ResourceTool::Instance().ResourceChangeEvent.Subscribe([this](ResourceTypeEnum type) {
        if (type == ResourceTypeEnum::Diamond) ShowDiamonds();
    });
    ShowDiamonds();
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        SetLabel(_highScoreText, Labelled(kHighScoreLabel, players->GetPlayer().HighScore));
    ShowMusicIcon(_musicImg, _musicSwitctList);
    if (const Ref<GameLogicMgr> logic = GameLogicMgr::Instance()) logic->PlayMusic();
}

void LoginPanel::ShowDiamonds() {
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        SetLabel(_diamondText, std::to_string(players->GetPlayer().diamonds));
}

REFLECT(LoginPanel, Component) {
    type.field("_diamondText", &LoginPanel::_diamondText, Content)
        .field("_highScoreText", &LoginPanel::_highScoreText, Content)
        .field("_bgmSwitchBtn", &LoginPanel::_bgmSwitchBtn, Content)
        .field("_diamondAddBtn", &LoginPanel::_diamondAddBtn, Content)
        .field("_guildBtn", &LoginPanel::_guildBtn, Content)
        .field("_shopBtn", &LoginPanel::_shopBtn, Content)
        .field("_welfareBtn", &LoginPanel::_welfareBtn, Content)
        .field("_monthCardBtn", &LoginPanel::_monthCardBtn, Content)
        .field("_reviveBtn", &LoginPanel::_reviveBtn, Content)
        .field("_gameStartBtn", &LoginPanel::_gameStartBtn, Content)
        .field("_musicSwitctList", &LoginPanel::_musicSwitctList, Content)
        .field("_musicImg", &LoginPanel::_musicImg, Content);
}

}  // namespace helvon::jovara
