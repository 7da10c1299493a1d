#pragma once

// The pause pop-up: the music switch, the rules, going on, a new game and the home screen.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace helvon {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace helvon

namespace helvon::jovara {

class LogoutPanel : public Component {
public:
    static void Show();

    Ref<Text> _highScoreText;
    Ref<Button> _bgmSwitchBtn;
    Ref<Button> _ruleBtn;
    Ref<Button> _continueBtn;
    Ref<Button> _restartBtn;
    Ref<Button> _loginBtn;
    std::vector<std::shared_ptr<Sprite>> _musicSwitctList;
    Ref<Image> _musicImg;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace helvon::jovara
