#pragma once

// The home screen: diamonds, the best score, the music switch, play, and the doors to the shop, the cards, the
// bags, the free potion and the tutorial.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace helvon {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace helvon

namespace helvon::jovara {

class LoginPanel : public Component {
public:
    static void Show();

    Ref<Text> _diamondText;
    Ref<Text> _highScoreText;
    Ref<Button> _bgmSwitchBtn;
    Ref<Button> _diamondAddBtn;
    Ref<Button> _guildBtn;
    Ref<Button> _shopBtn;
    Ref<Button> _welfareBtn;
    Ref<Button> _monthCardBtn;
    Ref<Button> _reviveBtn;
    Ref<Button> _gameStartBtn;
    std::vector<std::shared_ptr<Sprite>> _musicSwitctList;
    Ref<Image> _musicImg;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { resourceChanges_.Cancel(); }

private:
    void ShowDiamonds();

    Subscription resourceChanges_;
};

}  // namespace helvon::jovara
