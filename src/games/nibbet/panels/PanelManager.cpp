/*
 * Finds the three panels that other code reaches directly, and primes the objects that must be
 * awake before their first use. Start-up fails if one of the three is absent, so later code can
 * rely on them.
 */
#include "games/nibbet/panels/PanelManager.h"

#include "engine/reflect/Reflect.h"
#include "games/nibbet/panels/PropBuyPanel.h"
#include "games/nibbet/panels/RewardPanel.h"
#include "games/nibbet/play/MainPanel.h"

namespace helvon::nibbet {

void PanelManager::OnCreate() {
    PanelRegistryOf::OnCreate();
    SceneObject& canvas = MainCanvas();
    MainPanel = canvas.Child("Panel/MainPanel").GetComponent<nibbet::MainPanel>();
    PropBuyPanel = canvas.Child("PopPanel/PropBuyPanel").GetComponent<nibbet::PropBuyPanel>();
    RewardPanel = canvas.Child("PopPanel/RewardPanel").GetComponent<nibbet::RewardPanel>();
    if (!MainPanel || !PropBuyPanel || !RewardPanel) throw Error("the game's scene lacks one of its main panels");
    for (const char* path : {"PopPanel/RewardPanel", "temp/TopTip", "temp/GameOverPanel"}) Prime(path);
}

REFLECT(PanelEnum) {
    // The names follow the order of PanelEnum and count from 1, so the tenth, MonthlyCardPanel, is
    // 10. A new member must go at the same place in both.
    type.values({"MainPanel", "LoginPanel", "CongratulationsPanel", "ShopPanel", "MonthCardPanel", "FundPanel",
                 "LogoutPanel", "ResultPanel", "ActivityPanel", "MonthlyCardPanel", "HandbookPanel", "GuildPanel",
                 "PropBuyPanel", "RewardPanel"},
                1);
}

REFLECT(PanelManager, PanelRegistry) {}

}  // namespace helvon::nibbet
