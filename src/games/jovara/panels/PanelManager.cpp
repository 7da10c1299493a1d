#include "games/jovara/panels/PanelManager.h"

#include "engine/reflect/Reflect.h"
#include "games/jovara/panels/CongratulationsPanel.h"
#include "games/jovara/play/MainPanel.h"

namespace helvon::jovara {

void PanelManager::OnCreate() {
    instance_ = this;
    PanelRegistry::OnCreate();
    MainPanel = MainCanvas().Child("Panel/MainPanel").GetComponent<jovara::MainPanel>();
    CongratulationsPanel = MainCanvas().Child("temp/CongratulationsPanel").GetComponent<jovara::CongratulationsPanel>();
    Prime("temp/TopTip");
    Prime("temp/GameOverPanel");
}

Ref<SceneObject> PanelManager::GetDaoju() {
    const Ref<SceneObject> canvas = SceneObject::Find("MainCanvas");
    return canvas ? canvas->FindChild("temp/daojuPrefab") : nullptr;
}

REFLECT(PanelEnum) {
    type.values({"MainPanel", "LoginPanel", "CongratulationsPanel", "ShopPanel", "MonthCardPanel", "RevivePanel",
                 "LogoutPanel", "ResultPanel", "ActivityPanel", "MonthlyCardPanel", "ResurgencePanel", "GuildPanel"},
                1);
}

REFLECT(PanelManager, PanelRegistry) {}

}  // namespace helvon::jovara
