#include "games/nibbet/screens/ResultPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/play/MainPanel.h"
#include "games/nibbet/record/PlayerManager.h"
#include "games/nibbet/record/ResourceTool.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {
namespace {

constexpr int kGameScore = 10282;
constexpr int kBest = 10258;
constexpr int kPointsPerGold = 10;

}  // namespace

void ResultPanel::Wire() {
    for (const Ref<Button> home : {_closeBtn, _returnBtn})
        if (home) home->onClick.AddListener(this, [this] { Restart(true); });
    if (_playBtn) _playBtn->onClick.AddListener(this, [this] { Restart(false); });
}

void ResultPanel::Restart(bool toHome) {
    Close();
    const Ref<PanelManager> panels = PanelManager::Instance();
    if (!panels) return;
    if (panels->MainPanel) panels->MainPanel->RestartGame();
    if (toHome) panels->ShowPanel(PanelEnum::LoginPanel);
}

void ResultPanel::Refresh() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    PlayerInfo& player = players->currentPlayer;
    SetText(_highScoreText, Translate(kGameScore) + ":" + std::to_string(player.Score));
    SetText(_scoreText, Translate(kBest) + ":" + std::to_string(player.HighScore));
    const int gold = player.Score / kPointsPerGold;
    SetText(_coinText, std::to_string(gold));
    ResourceTool::Instance().AddResource(player, PropTypeEnum::Gold, gold);
}

REFLECT(ResultPanel, NibbetPanel) {
    type.field("_highScoreText", &ResultPanel::_highScoreText, Content)
        .field("_scoreText", &ResultPanel::_scoreText, Content)
        .field("_coinText", &ResultPanel::_coinText, Content)
        .field("_closeBtn", &ResultPanel::_closeBtn, Content)
        .field("_returnBtn", &ResultPanel::_returnBtn, Content)
        .field("_playBtn", &ResultPanel::_playBtn, Content);
}

}  // namespace helvon::nibbet
