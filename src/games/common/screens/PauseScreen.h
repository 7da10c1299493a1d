#pragma once

#include <optional>

#include "games/common/screens/GamePanel.h"

namespace helvon {

// The pause pop-up of a game: the best score, the music switch, going on, a new game, the home screen with the game
// kept on the board, and the rules. Each game gives its best score and says how it does the last three.
class PauseScreen : public GamePanel {
public:
    Ref<Text> _highScoreText;
    Ref<Button> _bgmSwitchBtn, _ruleBtn, _continueBtn, _restartBtn, _loginBtn;
    std::vector<std::shared_ptr<Sprite>> _musicSwitctList;
    Ref<Image> _musicImg;

protected:
    // None while there is no record.
    virtual std::optional<int> HighScore() const = 0;
    virtual void ShowRules() = 0;
    virtual void RestartGame() = 0;
    virtual void ShowHome() = 0;

private:
    void Wire() override;
    void Refresh() override;
};

}  // namespace helvon
