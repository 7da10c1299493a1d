#pragma once

#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

// The end of a game: its score, the best score, and the gold that the score pays. Every way out restarts the game.
class ResultPanel : public NibbetPanel {
public:
    Ref<Text> _highScoreText, _scoreText, _coinText;
    Ref<Button> _closeBtn, _returnBtn, _playBtn;

private:
    void Wire() override;
    void Refresh() override;
    void Restart(bool toHome);
};

}  // namespace helvon::nibbet
