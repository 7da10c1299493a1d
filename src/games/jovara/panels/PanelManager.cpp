/*
 * Collects the game's screens from the main canvas when the scene's registry is created, and opens
 * them for callers that hold no registry. The static functions fetch the current instance on each
 * call and do nothing, or return null, when there is none.
 */
#include "games/jovara/panels/PanelManager.h"

#include "engine/reflect/Reflect.h"
#include "games/jovara/panels/CongratulationsPanel.h"
#include "games/jovara/play/MainPanel.h"
#include "games/jovara/screens/LoginPanel.h"
#include "games/jovara/screens/LogoutPanel.h"
#include "games/jovara/screens/ResultPanel.h"
#include "games/jovara/shop/ActivityPanel.h"
#include "games/jovara/shop/MonthlyCardPanel.h"
#include "games/jovara/shop/ShopPanel.h"
#include "games/jovara/tutorial/GuildPanel.h"

namespace helvon::jovara {

void PanelManager::OnCreate() {
    // The base is set up before this class looks up its own screens.
    PanelRegistryOf::OnCreate();
    const SceneObject& canvas = MainCanvas();
    // The `jovara::` is needed because the member of the same name hides the class here. The paths
    // below are used without a null test, unlike the lookup in GetDaoju, so an object renamed or
    // moved in the scene must be changed here too.
    MainPanel = canvas.Child("Panel/MainPanel").GetComponent<jovara::MainPanel>();
    LoginPanel = canvas.Child("Panel/LoginPanel").GetComponent<jovara::LoginPanel>();
    LogoutPanel = canvas.Child("PopPanel/LogoutPanel").GetComponent<jovara::LogoutPanel>();
    ShopPanel = canvas.Child("PopPanel/ShopPanel").GetComponent<jovara::ShopPanel>();
    ResultPanel = canvas.Child("PopPanel/ResultPanel").GetComponent<jovara::ResultPanel>();
    ActivityPanel = canvas.Child("PopPanel/ActivityPanel").GetComponent<jovara::ActivityPanel>();
    MonthlyCardPanel = canvas.Child("PopPanel/MonthlyCardPanel").GetComponent<jovara::MonthlyCardPanel>();
    GuildPanel = canvas.Child("PopPanel/GuildPanel").GetComponent<jovara::GuildPanel>();
    CongratulationsPanel = MainCanvas().Child("temp/CongratulationsPanel").GetComponent<jovara::CongratulationsPanel>();
    // These two have no field filled here; they are passed on by path alone.
    Prime("temp/TopTip");
    Prime("temp/GameOverPanel");
}

// Searches the scene by name instead of using the registry, so it also works without a
// PanelManager. The result is null when the canvas or the template is missing, and callers have to
// test it.
Ref<SceneObject> PanelManager::GetDaoju() {
    const Ref<SceneObject> canvas = SceneObject::Find("MainCanvas");
    return canvas ? canvas->FindChild("temp/daojuPrefab") : nullptr;
}

// Open goes to ShowPanel and OpenPop to ShowPopPanel; the caller chooses the kind, as nothing here
// checks it against the panel.
void PanelManager::Open(PanelEnum panel) {
    if (const Ref<PanelManager> panels = Instance()) panels->ShowPanel(panel);
}

void PanelManager::OpenPop(PanelEnum panel) {
    if (const Ref<PanelManager> panels = Instance()) panels->ShowPopPanel(panel);
}

// Null without a registry, and also when the object at the play screen's path carries no such
// component.
Ref<MainPanel> PanelManager::Play() {
    const Ref<PanelManager> panels = Instance();
    return panels ? panels->MainPanel : nullptr;
}

REFLECT(PanelEnum) {
    // MonthCardPanel and MonthlyCardPanel are two separate entries, and only the second has a
    // field filled in OnCreate.
    type.values({"MainPanel", "LoginPanel", "CongratulationsPanel", "ShopPanel", "MonthCardPanel", "RevivePanel",
                 "LogoutPanel", "ResultPanel", "ActivityPanel", "MonthlyCardPanel", "ResurgencePanel", "GuildPanel"},
                1);
}

REFLECT(PanelManager, PanelRegistry) {}

}  // namespace helvon::jovara
