#pragma once

#include "engine/core/Event.h"
#include "games/nibbet/board/Offers.h"
#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

// The home screen: the player's gold, diamonds, best score and best crop, the way into a game and into every shop.
class LoginPanel : public NibbetPanel {
public:
    static void Show();

    Ref<Text> _coinNumText, _diamondText, _highScoreText, _highCropText;
    Ref<Button> _bgmSwitchBtn, _coinAddBtn, _diamondAddBtn, _shopBtn, _guildBtn, _handbookBtn, _monthCardBtn, _fundBtn,
        _welfareBtn, _activityBtn, _gameStartBtn;
    std::vector<std::shared_ptr<Sprite>> _musicSwitctList;
    Ref<Image> _musicImg;

private:
    void Wire() override;
    void Refresh() override;
    void OnDisable() override { subscription_.Cancel(); }
    void OnResourceChange(PropTypeEnum kind);

    Subscription subscription_;
};

}  // namespace helvon::nibbet
