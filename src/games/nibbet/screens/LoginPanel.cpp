/*
 * Fills the home screen from the current player record and leads from its buttons to the other
 * panels. Refresh writes the texts in full, and the subscription from ListenToResources then keeps
 * the gold and diamonds current as ResourceTool reports changes. Most buttons open a pop-up
 * through Open, while starting a game switches to the main panel, and the welfare button opens
 * nothing but claims at once.
 */
#include "games/nibbet/screens/LoginPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/record/PlayerManager.h"
#include "games/nibbet/record/ResourceTool.h"

namespace helvon::nibbet {
namespace {

void Open(PanelEnum panel) {
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPopPanel(panel);
}

}  // namespace

void LoginPanel::Show() {
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPanel(PanelEnum::LoginPanel);
}

void LoginPanel::Wire() {
    // The base class wires the buttons common to home screens, whose actions are the overrides
    // below; only this game's extra buttons are added here.
    HomeScreen::Wire();
    OnClick(_coinAddBtn, [] { Open(PanelEnum::ShopPanel); });
    OnClick(_handbookBtn, [] { Open(PanelEnum::HandbookPanel); });
    OnClick(_fundBtn, [] { Open(PanelEnum::FundPanel); });
    OnClick(_activityBtn, [] { Open(PanelEnum::ActivityPanel); });
}

void LoginPanel::Refresh() {
    HomeScreen::Refresh();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Without a player manager the extra texts keep what they showed before.
    if (!players) return;
    SetText(_coinNumText, std::to_string(players->currentPlayer.Coins));
    SetText(_highCropText, players->GetHighCrop());
}

Subscription LoginPanel::ListenToResources() {
    // The callback captures this panel by raw pointer, so the returned subscription must not
    // outlive the panel.
    return ResourceTool::Instance().ResourceChangeEvent.Subscribe(
        [this](PropTypeEnum kind) { OnResourceChange(kind); });
}

// The event carries only the kind, so the amount is read anew from the record. Kinds other than
// gold and diamonds have no text here and are ignored. The best crop is not a resource kind and
// changes only with Refresh.
void LoginPanel::OnResourceChange(PropTypeEnum kind) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    if (kind == PropTypeEnum::Gold) SetText(_coinNumText, std::to_string(players->currentPlayer.Coins));
    if (kind == PropTypeEnum::Diamond) ShowDiamonds();
}

std::optional<int> LoginPanel::Diamonds() const {
    return PlayerManager::CurrentField(&PlayerInfo::Diamonds);
}

std::optional<int> LoginPanel::HighScore() const {
    return PlayerManager::CurrentField(&PlayerInfo::HighScore);
}

void LoginPanel::OpenShop() {
    Open(PanelEnum::ShopPanel);
}

void LoginPanel::ShowRules() {
    Open(PanelEnum::GuildPanel);
}

void LoginPanel::OpenWelfare() {
    // No check is needed before the call: WalfareReward itself answers a second claim on the same
    // day with a toast.
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->WalfareReward();
}

void LoginPanel::OpenMonthCards() {
    Open(PanelEnum::MonthlyCardPanel);
}

void LoginPanel::StartGame() {
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPanel(PanelEnum::MainPanel);
}

REFLECT(LoginPanel, HomeScreen) {
    type.field("_coinNumText", &LoginPanel::_coinNumText, Content)
        .field("_highCropText", &LoginPanel::_highCropText, Content)
        .field("_coinAddBtn", &LoginPanel::_coinAddBtn, Content)
        .field("_handbookBtn", &LoginPanel::_handbookBtn, Content)
        .field("_fundBtn", &LoginPanel::_fundBtn, Content)
        .field("_activityBtn", &LoginPanel::_activityBtn, Content);
}

}  // namespace helvon::nibbet
