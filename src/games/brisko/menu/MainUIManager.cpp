/*
 * Keeps the one menu that other code reaches through Instance(), and copies the player record into
 * the menu's counters. The menu publishes itself in OnCreate, and the panels look it up in their
 * own OnCreate to store a reference to themselves, so it has to be created before them. OnStart
 * labels the start button and starts a short task that fills the counters; later changes to the
 * record show only after another call of UpdateAllUINumber.
 */
#include "games/brisko/menu/MainUIManager.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/cards/MainUIMonthlyCardPanel.h"
#include "games/brisko/cards/MainUIWelfarePanel.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/menu/MainStartUIPanel.h"
#include "games/brisko/menu/MainUIBackLifePanel.h"
#include "games/brisko/menu/MainUINewHandPanel.h"
#include "games/brisko/records/KeepFileManager.h"
#include "games/brisko/shop/MainUIPropertyWindowPanel.h"
#include "games/brisko/shop/MainUIShopPanel.h"
#include "games/brisko/tips/MainUITextTipsPanel.h"
#include "games/brisko/tips/MainUITipsPanel.h"
#include "games/common/Labels.h"

namespace helvon::brisko {
namespace {

// Null while no menu exists, so callers have to test what Instance() returns.
MainUIManager* theMenu = nullptr;

}  // namespace

MainUIManager* MainUIManager::Instance() {
    return theMenu;
}

void MainUIManager::OnCreate() {
    theMenu = this;
}

void MainUIManager::OnDestroy() {
    // The test matters when a new menu is created before the old one is destroyed: the old one
    // must not clear the pointer to its successor.
    if (theMenu == this) theMenu = nullptr;
}

void MainUIManager::OnStart() {
    // The board takes up a saved game by itself; the button only says so.
    const GlobalManager* hub = GlobalManager::Instance();
    // The label follows the marker file, not the saved game itself; without a hub it reads "Play".
    SetText(startButtonText, hub && hub->keepFileManager.GetIsValidKeepForGamingData() ? "Continue" : "Play");
    StartTask(ShowCountersSoon());
}

Task MainUIManager::ShowCountersSoon() {
    // The scene's placeholders stand for the first few frames.
    constexpr int kFrames = 5;
    // UpdateAllUINumber may run earlier than this, for example after the daily gift; the second
    // write is harmless because it copies the record again.
    for (int frame = 0; frame < kFrames; ++frame) co_await EndOfFrame();
    UpdateAllUINumber();
}

// Copies six values and changes nothing in the record. Without a hub the texts stay as they are.
void MainUIManager::UpdateAllUINumber() {
    GlobalManager* hub = GlobalManager::Instance();
    if (!hub) return;
    const GameDataManager& record = hub->Record();
    SetText(backLifeNumberText, std::to_string(record.backLifePropertyNumber));
    SetText(historyScoreText, std::to_string(record.historyMostHighScore));
    SetText(diamondsnumberText, std::to_string(record.diamondsNumber));
    SetText(hammerNumberText, std::to_string(record.hammerPropertyNumber));
    SetText(bombNumberText, std::to_string(record.bombPropertyNumber));
    SetText(refreshNumberText, std::to_string(record.refreshPropertyNumber));
}

// The tip is dropped silently when the tips panel or its text panel is not there.
void MainUIManager::ShowTips(const std::string& content) const {
    if (mainUITipsPanel && mainUITipsPanel->mainUITextTipsPanel)
        mainUITipsPanel->mainUITextTipsPanel->ShowTips(content);
}

// The texts are registered with Content, the panel references without it, since the panels fill
// those at run time.
REFLECT(MainUIManager, Component) {
    type.field("backLifeNumberText", &MainUIManager::backLifeNumberText, Content)
        .field("historyScoreText", &MainUIManager::historyScoreText, Content)
        .field("diamondsnumberText", &MainUIManager::diamondsnumberText, Content)
        .field("hammerNumberText", &MainUIManager::hammerNumberText, Content)
        .field("bombNumberText", &MainUIManager::bombNumberText, Content)
        .field("refreshNumberText", &MainUIManager::refreshNumberText, Content)
        .field("startButtonText", &MainUIManager::startButtonText, Content)
        .field("mainStartUIPanel", &MainUIManager::mainStartUIPanel)
        .field("mainUIShopPanel", &MainUIManager::mainUIShopPanel)
        .field("mainUITipsPanel", &MainUIManager::mainUITipsPanel)
        .field("mainUIPropertyWindowPanel", &MainUIManager::mainUIPropertyWindowPanel)
        .field("mainUIMonthlyCardPanel", &MainUIManager::mainUIMonthlyCardPanel)
        .field("mainUIWelfarePanel", &MainUIManager::mainUIWelfarePanel)
        .field("mainUIBackLifePanel", &MainUIManager::mainUIBackLifePanel)
        .field("mainUINewHandPanel", &MainUIManager::mainUINewHandPanel);
}

}  // namespace helvon::brisko
