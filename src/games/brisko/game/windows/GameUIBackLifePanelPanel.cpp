/*
 * Runs the choice a player has after losing: use a revive, buy one, or give up. The use button
 * either spends a revive at once or starts a task that saves the game and opens the shop.
 * IsBuyBackLifeInGaming links the steps: it is 1 from the moment the purchase starts, lets
 * OnShopClosed bring the window back, and returns to 0 when the revive is used or the window is
 * closed.
 */
#include "games/brisko/game/windows/GameUIBackLifePanelPanel.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/game/TGameManager.h"
#include "games/brisko/game/windows/GameUISettleAccountPanel.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/shop/GameUIShopPanel.h"
#include "games/common/Labels.h"

namespace helvon::brisko {
namespace {

// The hub must exist before anything that reads the record runs; OnCreate does not need it.
GameDataManager& Record() {
    return GlobalManager::Instance()->Record();
}

CurrentGamingData& Game() {
    return Record().currentGamingData;
}

}  // namespace

void GameUIBackLifePanelPanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance())
        screens->gameUIBackLifePanelPanel = Ref<GameUIBackLifePanelPanel>(this);
}

// Fills the texts from the record at each opening, so a return from the shop with a revive bought
// changes the button from "Buy & revive" to "Revive".
void GameUIBackLifePanelPanel::OpenBackLifeButtonClick() {
    SetText(backLifePropertyNumber, std::to_string(Record().backLifePropertyNumber));
    SetText(useButtonText, Record().backLifePropertyNumber > 0 ? "Revive" : "Buy & revive");
    SetText(backLifeTimesNumber, fmt::format("Revives left in this game: {}", Game().nowBackLifeUseNumberCurrentLevel));
    SetText(historyMostHighScore, fmt::format("Best {}", Record().historyMostHighScore));
    if (backPanel) backPanel->SetActive(true);
}

void GameUIBackLifePanelPanel::OnShopClosed() {
    // Both are needed: the flag tells that the player left for a revive, and isGameOver that the
    // game is still lost.
    if (Game().IsBuyBackLifeInGaming == 1 && Game().isGameOver) OpenBackLifeButtonClick();
}

Task GameUIBackLifePanelPanel::OnBuyBackLifeEvent() {
    // The game is saved as it stands, so that a player who leaves from the shop can come back to it.
    Game().IsBuyBackLifeInGaming = 1;
    TGameManager::Instance()->SaveGameDataInGaming();
    constexpr double kToShop = 0.5;
    co_await Seconds(kToShop);
    // The window stays usable during the half second. If the player closes it or revives
    // meanwhile, the flag is 0 and the shop must not open.
    if (Game().IsBuyBackLifeInGaming != 1) co_return;
    if (backPanel) backPanel->SetActive(false);
    if (const Ref<GameUIShopPanel> shop = GameUIManager::Instance()->gameUIShopPanel) {
        shop->ShowOrHideshopping(true);
        shop->OnPropertyButtonClick();
    }
}

void GameUIBackLifePanelPanel::OnUseBackLifeButtonClick() {
    // The game's limit is tested before the stock, so a player with 0 uses left and 0 revives
    // owned gets the tip and is not sent to buy one.
    if (Game().nowBackLifeUseNumberCurrentLevel <= 0)
        return GlobalManager::Instance()->ShowRewardTip("The number of times has run out.");
    if (Record().backLifePropertyNumber <= 0) {
        StartTask(OnBuyBackLifeEvent());
        return;
    }
    OnCanBackLifeEvent();
}

// Checks neither count itself: the caller must make sure both are above 0, as
// OnUseBackLifeButtonClick does. With 2 owned and 1 use left, it leaves 1 and 0.
void GameUIBackLifePanelPanel::OnCanBackLifeEvent() {
    GameDataManager& record = Record();
    record.currentGamingData.IsBuyBackLifeInGaming = 0;
    --record.backLifePropertyNumber;
    --record.currentGamingData.nowBackLifeUseNumberCurrentLevel;
    record.currentGamingData.isGameOver = false;
    if (backPanel) backPanel->SetActive(false);
    TGameManager::Instance()->UseBackLife();
    // The revive spent and the board it cleared are kept together.
    TGameManager::Instance()->SaveGameDataInGaming();
    GameUIManager* screens = GameUIManager::Instance();
    // Refreshed last, after the counts and the board have changed.
    screens->UpdatePropertyNumberUI();
    screens->UpdateScore();
}

void GameUIBackLifePanelPanel::CloseBackLifeButtonClick() {
    // Cancels a purchase task still in its wait, and keeps a later OnShopClosed from reopening
    // this window.
    Game().IsBuyBackLifeInGaming = 0;
    if (backPanel) backPanel->SetActive(false);
    if (const Ref<GameUISettleAccountPanel> settle = GameUIManager::Instance()->gameUISettleAccountPanel)
        settle->ShowOrHideSettleAccount(true);
}

REFLECT(GameUIBackLifePanelPanel, Component) {
    type.field("backPanel", &GameUIBackLifePanelPanel::backPanel, Content)
        .field("historyMostHighScore", &GameUIBackLifePanelPanel::historyMostHighScore, Content)
        .field("backLifePropertyNumber", &GameUIBackLifePanelPanel::backLifePropertyNumber, Content)
        .field("backLifeTimesNumber", &GameUIBackLifePanelPanel::backLifeTimesNumber, Content)
        .field("useButtonText", &GameUIBackLifePanelPanel::useButtonText, Content)
        .method("OnUseBackLifeButtonClick", &GameUIBackLifePanelPanel::OnUseBackLifeButtonClick, Content)
        .method("CloseBackLifeButtonClick", &GameUIBackLifePanelPanel::CloseBackLifeButtonClick, Content);
}

}  // namespace helvon::brisko
