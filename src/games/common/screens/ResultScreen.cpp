#include "games/common/screens/ResultScreen.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace helvon {
namespace {

constexpr int kGameScore = 10282;

}  // namespace

void ResultScreen::Wire() {
    for (const Ref<Button> home : {_closeBtn, _returnBtn})
        if (home) home->onClick.AddListener(this, [this] { Restart(true); });
    if (_playBtn) _playBtn->onClick.AddListener(this, [this] { Restart(false); });
}

void ResultScreen::Restart(bool toHome) {
    Close();
    RestartGame();
    if (toHome) ShowHome();
}

void ResultScreen::Refresh() {
    const std::optional<Scores> scores = CurrentScores();
    if (!scores) return;
    SetText(_highScoreText, Labelled(kGameScore, scores->score));
    SetText(_scoreText, BestScoreLabel(scores->highScore));
}

REFLECT(ResultScreen, GamePanel) {
    type.field("_highScoreText", &ResultScreen::_highScoreText, Content)
        .field("_scoreText", &ResultScreen::_scoreText, Content)
        .field("_closeBtn", &ResultScreen::_closeBtn, Content)
        .field("_returnBtn", &ResultScreen::_returnBtn, Content)
        .field("_playBtn", &ResultScreen::_playBtn, Content);
}

}  // namespace helvon
