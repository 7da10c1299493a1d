#pragma once

#include <optional>

#include "games/common/screens/GamePanel.h"

namespace helvon {

// The end of a game: its score and the best. Every way out starts a new game; the home button and the close button
// then show the home screen, and the play button stays on the board.
class ResultScreen : public GamePanel {
public:
    struct Scores {
        int score = 0;
        int highScore = 0;
    };

    // The first line shows the score and the second the best, as the two texts are named the other way round.
    Ref<Text> _highScoreText, _scoreText;
    Ref<Button> _closeBtn, _returnBtn, _playBtn;

protected:
    // An override calls this one first.
    void Refresh() override;

    // None while there is no record.
    virtual std::optional<Scores> CurrentScores() const = 0;
    virtual void RestartGame() = 0;
    virtual void ShowHome() = 0;

private:
    void Wire() override;
    void Restart(bool toHome);
};

}  // namespace helvon
