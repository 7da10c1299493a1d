#include "games/jovara/screens/ResultPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/play/MainPanel.h"
#include "games/jovara/record/PlayerManager.h"

namespace helvon::jovara {
namespace {

constexpr int kHighScoreLabel = 10258;
constexpr int kScoreLabel = 10282;

}  // namespace

void ResultPanel::OnCreate() {
    for (const Ref<Button> home : {_returnBtn, _closeBtn}) OnClick(home, this, [this] { Restart(true); });
    OnClick(_playBtn, this, [this] { Restart(false); });
}

// The score line is the first and the best the second, as the two texts are named the other way round.
void ResultPanel::OnEnable() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    SetLabel(_highScoreText, Labelled(kScoreLabel, players->GetPlayer().Score));
    SetLabel(_scoreText, Labelled(kHighScoreLabel, players->GetPlayer().HighScore));
}

void ResultPanel::Restart(bool toHome) {
    GetObject().SetActive(false);
    const Ref<PanelManager> panels = PanelManager::Instance();
    panels->MainPanel->RestartGame();
    if (toHome) panels->ShowPanel(PanelEnum::LoginPanel);
}

REFLECT(ResultPanel, Component) {
    type.field("_highScoreText", &ResultPanel::_highScoreText, Content)
        .field("_scoreText", &ResultPanel::_scoreText, Content)
        .field("_closeBtn", &ResultPanel::_closeBtn, Content)
        .field("_returnBtn", &ResultPanel::_returnBtn, Content)
        .field("_playBtn", &ResultPanel::_playBtn, Content);
}

}  // namespace helvon::jovara
