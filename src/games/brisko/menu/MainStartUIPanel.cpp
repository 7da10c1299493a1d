#include "games/brisko/menu/MainStartUIPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/records/TConst.h"
#include "games/brisko/shop/MainUIShopPanel.h"
#include "games/brisko/sound/AudioSourceManager.h"

namespace helvon::brisko {

void MainStartUIPanel::OnCreate() {
    if (MainUIManager* menu = MainUIManager::Instance()) menu->mainStartUIPanel = Ref<MainStartUIPanel>(this);
    StartTask(AudioSourceManager::ShowMusicSwitchSoon(noMusic));  // As the board may have left it.
}

void MainStartUIPanel::OnStartButtonClick() {
    starting_.Stop();
    starting_ = StartTask(StartGame());
}

Task MainStartUIPanel::StartGame() {
    // Time for the button's sound.
    constexpr double kStartDelay = 0.5;
    co_await Seconds(kStartDelay);
    // A fresh game; the board replaces it with the saved one when the marker says that one is running.
    GlobalManager* hub = GlobalManager::Instance();
    hub->InitGameDataForNewStart();
    hub->LoadScene(TConst::Game);
}

void MainStartUIPanel::OnMusicButtonClick() {
    AudioSourceManager::FlipMusicSwitch(noMusic);
}

void MainStartUIPanel::OnAddDiamondsButtonClick() {
    const MainUIManager* menu = MainUIManager::Instance();
    if (!menu || !menu->mainUIShopPanel) return;
    menu->mainUIShopPanel->ShowOrHideshopping(true);
    menu->mainUIShopPanel->OnRechargeButtonClick();  // The page of the diamonds.
}

REFLECT(MainStartUIPanel, Component) {
    type.field("noMusic", &MainStartUIPanel::noMusic, Content)
        .method("OnStartButtonClick", &MainStartUIPanel::OnStartButtonClick, Content)
        .method("OnMusicButtonClick", &MainStartUIPanel::OnMusicButtonClick, Content)
        .method("OnAddDiamondsButtonClick", &MainStartUIPanel::OnAddDiamondsButtonClick, Content);
}

}  // namespace helvon::brisko
