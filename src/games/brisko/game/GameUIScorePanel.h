#pragma once

// The score of the running game and the best score above the board.

#include "engine/scene/Component.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class GameUIScorePanel : public Component {
public:
    // Adds to the running game's score, which becomes the best score when it passes it, and shows both.
    void UpdateCurrentScoreAndHistory(int currentNumber);

    Ref<Text> currentScoreText;
    Ref<Text> historyScoreText;

private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
