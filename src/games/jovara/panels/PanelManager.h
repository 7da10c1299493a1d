#pragma once

// Finds the game's screens by name and switches between them (see PanelRegistry).

#include "engine/scene/SceneObject.h"
#include "games/common/PanelRegistry.h"

namespace helvon::jovara {

class ActivityPanel;
class CongratulationsPanel;
class GuildPanel;
class LoginPanel;
class LogoutPanel;
class MainPanel;
class MonthlyCardPanel;
class ResultPanel;
class ShopPanel;

enum class PanelEnum {
    MainPanel = 1,
    LoginPanel,
    CongratulationsPanel,
    ShopPanel,
    MonthCardPanel,
    RevivePanel,
    LogoutPanel,
    ResultPanel,
    ActivityPanel,
    MonthlyCardPanel,
    ResurgencePanel,
    GuildPanel,
};

class PanelManager : public PanelRegistryOf<PanelManager, PanelEnum> {
public:
    // The shared template of a reward icon, if the scene has one.
    static Ref<SceneObject> GetDaoju();
    // A screen or a pop-up of the running scene's registry; nothing while the scene has none.
    static void Open(PanelEnum panel);
    static void OpenPop(PanelEnum panel);
    // The running scene's play screen, if it has one.
    static Ref<jovara::MainPanel> Play();

    Ref<jovara::MainPanel> MainPanel;
    Ref<jovara::LoginPanel> LoginPanel;
    Ref<jovara::ShopPanel> ShopPanel;
    Ref<jovara::LogoutPanel> LogoutPanel;
    Ref<jovara::ResultPanel> ResultPanel;
    Ref<jovara::GuildPanel> GuildPanel;
    Ref<jovara::CongratulationsPanel> CongratulationsPanel;
    Ref<jovara::ActivityPanel> ActivityPanel;
    Ref<jovara::MonthlyCardPanel> MonthlyCardPanel;

protected:
    void OnCreate() override;
};

}  // namespace helvon::jovara
