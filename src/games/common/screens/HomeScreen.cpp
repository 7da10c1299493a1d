#include "games/common/screens/HomeScreen.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/common/MusicSwitch.h"

namespace helvon {
void HomeScreen::Wire() {
    OnClick(_bgmSwitchBtn, [this] { SwitchMusic(_musicImg, _musicSwitctList); });
    for (const Ref<Button> shop : {_diamondAddBtn, _shopBtn}) OnClick(shop, [this] { OpenShop(); });
    OnClick(_guildBtn, [this] { ShowRules(); });
    OnClick(_welfareBtn, [this] { OpenWelfare(); });
    OnClick(_monthCardBtn, [this] { OpenMonthCards(); });
    OnClick(_gameStartBtn, [this] { StartGame(); });
}

void HomeScreen::Refresh() {
    resourceChanges_ = ListenToResources();
    ShowDiamonds();
    if (const std::optional<int> best = HighScore()) SetText(_highScoreText, BestScoreLabel(*best));
    ShowMusicIcon(_musicImg, _musicSwitctList);
    if (const MusicSwitch* sound = Sound()) sound->PlayMusic();
}

void HomeScreen::ShowDiamonds() {
    if (const std::optional<int> diamonds = Diamonds()) SetText(_diamondText, std::to_string(*diamonds));
}

REFLECT(HomeScreen, GamePanel) {
    type.field("_diamondText", &HomeScreen::_diamondText, Content)
        .field("_highScoreText", &HomeScreen::_highScoreText, Content)
        .field("_bgmSwitchBtn", &HomeScreen::_bgmSwitchBtn, Content)
        .field("_diamondAddBtn", &HomeScreen::_diamondAddBtn, Content)
        .field("_shopBtn", &HomeScreen::_shopBtn, Content)
        .field("_guildBtn", &HomeScreen::_guildBtn, Content)
        .field("_welfareBtn", &HomeScreen::_welfareBtn, Content)
        .field("_monthCardBtn", &HomeScreen::_monthCardBtn, Content)
        .field("_gameStartBtn", &HomeScreen::_gameStartBtn, Content)
        .field("_musicSwitctList", &HomeScreen::_musicSwitctList, Content)
        .field("_musicImg", &HomeScreen::_musicImg, Content);
}

}  // namespace helvon
