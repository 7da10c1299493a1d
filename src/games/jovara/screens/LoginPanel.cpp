/*
 * Fills in what the shared home screen leaves to the game: the two numbers it shows, the diamond
 * updates, and where each button leads. The numbers come from the current record. The shop and the
 * free potion open as pop-ups over this screen, while StartGame() goes through Open() to the play
 * screen.
 */
#include "games/jovara/screens/LoginPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "games/jovara/economy/ResourceTool.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/record/PlayerManager.h"
#include "games/jovara/shop/ActivityPanel.h"
#include "games/jovara/shop/MonthlyCardPanel.h"
#include "games/jovara/tutorial/GuildPanel.h"

namespace helvon::jovara {

void LoginPanel::Show() {
    PanelManager::Open(PanelEnum::LoginPanel);
}

// The base wires the shared buttons, so its call must stay; only the potion button is added here.
void LoginPanel::Wire() {
    HomeScreen::Wire();
    OnClick(_reviveBtn, [] { PanelManager::OpenPop(PanelEnum::ResurgencePanel); });
}

// The returned subscription belongs to the caller, and its handler uses this panel, so it must not
// outlive it. Changes of other goods are passed over, as only diamonds are shown here.
Subscription LoginPanel::ListenToResources() {
    return ResourceTool::Instance().ResourceChangeEvent.Subscribe([this](ResourceTypeEnum type) {
        if (type == ResourceTypeEnum::Diamond) ShowDiamonds();
    });
}

std::optional<int> LoginPanel::Diamonds() const {
    return PlayerManager::CurrentField(&MyPlayer::diamonds);
}

std::optional<int> LoginPanel::HighScore() const {
    return PlayerManager::CurrentField(&MyPlayer::HighScore);
}

void LoginPanel::OpenShop() {
    PanelManager::OpenPop(PanelEnum::ShopPanel);
}

// True makes the tutorial end on the home screen; the pause pop-up passes false.
void LoginPanel::ShowRules() {
    GuildPanel::Show(true);
}

void LoginPanel::OpenWelfare() {
    ActivityPanel::Show();
}

void LoginPanel::OpenMonthCards() {
    MonthlyCardPanel::Show();
}

void LoginPanel::StartGame() {
    PanelManager::Open(PanelEnum::MainPanel);
}

REFLECT(LoginPanel, HomeScreen) {
    type.field("_reviveBtn", &LoginPanel::_reviveBtn, Content);
}

}  // namespace helvon::jovara
