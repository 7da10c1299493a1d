#include "games/nibbet/screens/LoginPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/board/GameLogicMgr.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/record/PlayerManager.h"
#include "games/nibbet/record/ResourceTool.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {
namespace {

constexpr int kBest = 10258;

void Open(PanelEnum panel) {
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPopPanel(panel);
}

}  // namespace

void LoginPanel::Show() {
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPanel(PanelEnum::LoginPanel);
}

void LoginPanel::Wire() {
    OnClick(_bgmSwitchBtn, [this] {
        if (const Ref<GameLogicMgr> logic = GameLogicMgr::Instance()) logic->SwitchMusic();
        ShowMusicIcon(_musicImg, _musicSwitctList);
    });
    for (const Ref<Button> shop : {_coinAddBtn, _diamondAddBtn, _shopBtn})
        OnClick(shop, [] { Open(PanelEnum::ShopPanel); });
    OnClick(_guildBtn, [] { Open(PanelEnum::GuildPanel); });
    OnClick(_handbookBtn, [] { Open(PanelEnum::HandbookPanel); });
    OnClick(_monthCardBtn, [] { Open(PanelEnum::MonthlyCardPanel); });
    OnClick(_fundBtn, [] { Open(PanelEnum::FundPanel); });
    OnClick(_activityBtn, [] { Open(PanelEnum::ActivityPanel); });
    OnClick(_welfareBtn, [] {
        if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->WalfareReward();
    });
    OnClick(_gameStartBtn, [] {
        if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPanel(PanelEnum::MainPanel);
    });
}

void LoginPanel::Refresh() {
    subscription_ =
        ResourceTool::Instance().ResourceChangeEvent.Subscribe([this](PropTypeEnum kind) { OnResourceChange(kind); });
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players) {
        const PlayerInfo& player = players->currentPlayer;
        SetText(_coinNumText, std::to_string(player.Coins));
        SetText(_diamondText, std::to_string(player.Diamonds));
        SetText(_highScoreText, Translate(kBest) + ":" + std::to_string(player.HighScore));
        SetText(_highCropText, players->GetHighCrop());
    }
    ShowMusicIcon(_musicImg, _musicSwitctList);
    if (const Ref<GameLogicMgr> logic = GameLogicMgr::Instance()) logic->PlayMusic();
}

void LoginPanel::OnResourceChange(PropTypeEnum kind) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    if (kind == PropTypeEnum::Gold) SetText(_coinNumText, std::to_string(players->currentPlayer.Coins));
    if (kind == PropTypeEnum::Diamond) SetText(_diamondText, std::to_string(players->currentPlayer.Diamonds));
}

REFLECT(LoginPanel, NibbetPanel) {
    type.field("_coinNumText", &LoginPanel::_coinNumText, Content)
        .field("_diamondText", &LoginPanel::_diamondText, Content)
        .field("_highScoreText", &LoginPanel::_highScoreText, Content)
        .field("_highCropText", &LoginPanel::_highCropText, Content)
        .field("_bgmSwitchBtn", &LoginPanel::_bgmSwitchBtn, Content)
        .field("_coinAddBtn", &LoginPanel::_coinAddBtn, Content)
        .field("_diamondAddBtn", &LoginPanel::_diamondAddBtn, Content)
        .field("_shopBtn", &LoginPanel::_shopBtn, Content)
        .field("_guildBtn", &LoginPanel::_guildBtn, Content)
        .field("_handbookBtn", &LoginPanel::_handbookBtn, Content)
        .field("_monthCardBtn", &LoginPanel::_monthCardBtn, Content)
        .field("_fundBtn", &LoginPanel::_fundBtn, Content)
        .field("_welfareBtn", &LoginPanel::_welfareBtn, Content)
        .field("_activityBtn", &LoginPanel::_activityBtn, Content)
        .field("_gameStartBtn", &LoginPanel::_gameStartBtn, Content)
        .field("_musicSwitctList", &LoginPanel::_musicSwitctList, Content)
        .field("_musicImg", &LoginPanel::_musicImg, Content);
}

}  // namespace helvon::nibbet
