#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "games/common/screens/GamePanel.h"

namespace helvon {

// The home screen of a game: the diamonds, which follow every change while it shows, the best score, the music
// switch, play, and the doors to the shop, the rules, the welfare gift and the month cards. Each game says where the
// doors lead and adds its own.
class HomeScreen : public GamePanel {
public:
    Ref<Text> _diamondText, _highScoreText;
    Ref<Button> _bgmSwitchBtn, _diamondAddBtn, _shopBtn, _guildBtn, _welfareBtn, _monthCardBtn, _gameStartBtn;
    std::vector<std::shared_ptr<Sprite>> _musicSwitctList;
    Ref<Image> _musicImg;

protected:
    // Overrides call these first.
    void Wire() override;
    void Refresh() override;
    void OnDisable() override { resourceChanges_.Cancel(); }

    void ShowDiamonds();

    // None while there is no record.
    virtual std::optional<int> Diamonds() const = 0;
    virtual std::optional<int> HighScore() const = 0;
    // Follows the game's changes of resources while the screen shows.
    virtual Subscription ListenToResources() = 0;
    virtual void OpenShop() = 0;
    virtual void ShowRules() = 0;
    virtual void OpenWelfare() = 0;
    virtual void OpenMonthCards() = 0;
    virtual void StartGame() = 0;

private:
    Subscription resourceChanges_;
};

}  // namespace helvon
