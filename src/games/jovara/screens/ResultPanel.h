#pragma once

// The end of a game: its score and the best. Every way out starts a new game.

#include "engine/scene/Component.h"

namespace helvon {
class Button;
class Text;
}  // namespace helvon

namespace helvon::jovara {

class ResultPanel : public Component {
public:
    Ref<Text> _highScoreText;
    Ref<Text> _scoreText;
    Ref<Button> _closeBtn;
    Ref<Button> _returnBtn;
    Ref<Button> _playBtn;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Restart(bool toHome);
};

}  // namespace helvon::jovara
