#pragma once

// The screens of "GameScene". The children of "Canvas/GuiCamera/Panel" are full panels, of which one shows at a
// time; those of "Canvas/GuiCamera/PopPanel" are pop-ups, which stack above. Buttons bound here share one debounce:
// a click within 0.1 s of the last accepted one, on any of them, is ignored.

#include <functional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"

namespace helvon::DrovicGame {

class AuditMainPanel;
class AuditLoginPanel;
class AuditAct1stPopPanel;
class AuditLin1stPopPanel;
class AuditMai1stPopPanel;
class AuditLog1stPopPanel;
class AuditCreateRolePanel;
class HuoDeWuPinTiShiPanel;
class AuditTas1stPopPanel;
class AuditVip1stPopPanel;
class AuditShopPopPanel;
class AuditToo1stPopPanel;
class AuditBP1stPopPanel;
class AuditEquip1stPopPanel;
class AuditGuild1stPopPanel;
class FightTowerPanel;
class FightResultPopPanel;
class CommonFightPanel;
class BuyCountPopPanel;

enum class PanelEnum {
    LoginPanel = 1,
    AuditMainSecPanel,
    CreateRolePanel,
    AuditAct1stPopPanel,
    AuditLin1stPopPanel,
    AuditMai1stPopPanel,
    AuditLog1stPopPanel,
    AuditTas1stPopPanel,
    AuditVip1stPopPanel,
    AuditShopPopPanel,
    AuditToo1stPopPanel,
    AuditBP1stPopPanel,
    AuditEquip1stPopPanel,
    AuditGuild1stPopPanel,
    FightTowerPanel,
    FightResultPopPanel,
    CommonFightPopPanel,
    BuyCountPopPanel,
};

std::string NameOf(PanelEnum panel);

class SingleGamePanelManager : public Component {
public:
    static constexpr float mClickGap = 0.1F;

    static Ref<SingleGamePanelManager> Instance() { return _instance; }

    void InitPanelManager();
    // Hides the other full panels; pop-ups stay.
    void Show(PanelEnum panel);
    void ShowPop(PanelEnum panel);
    Ref<SceneObject> Find(PanelEnum panel) const { return Find(NameOf(panel)); }
    // The full panel shows and no pop-up but the short tip stands over it.
    bool IsTopScreen(PanelEnum panel) const;
    Ref<SceneObject> Find(const std::string& name) const;

    // Replaces what the button did.
    static void AddClick(Ref<SceneObject> go, std::function<void()> callback);

    // The panels' components, taken once the registry is built; a panel missing from the scene leaves its empty.
    Ref<AuditMainPanel> mainPanel;
    Ref<AuditLoginPanel> loginPanel;
    Ref<AuditAct1stPopPanel> activityPopPanel;
    Ref<AuditLin1stPopPanel> lineupPopPanel;
    Ref<AuditMai1stPopPanel> mailPopPanel;
    Ref<AuditLog1stPopPanel> signPopPanel;
    Ref<AuditCreateRolePanel> createPlayerPanel;
    Ref<HuoDeWuPinTiShiPanel> getRewardPopPanel;
    Ref<AuditTas1stPopPanel> taskPopPanel;
    Ref<AuditVip1stPopPanel> vipPopPanel;
    Ref<AuditShopPopPanel> shopPopPanel;
    Ref<AuditToo1stPopPanel> tipPopPanel;
    Ref<AuditBP1stPopPanel> backPackPanel;
    Ref<AuditEquip1stPopPanel> equipPanel;
    Ref<AuditGuild1stPopPanel> guildPanel;
    Ref<DrovicGame::FightTowerPanel> fightTowerPanel;
    Ref<CommonFightPanel> commonFightPanel;
    Ref<DrovicGame::BuyCountPopPanel> buyCountPopPanel;
    Ref<DrovicGame::FightResultPopPanel> FightResultPopPanel() const { return fightResultPopPanel_; }

    PanelEnum currentPanelEnum = PanelEnum::LoginPanel;

private:
    void OnCreate() override;
    template <class T>
    Ref<T> Take(PanelEnum panel) const;

    static inline Ref<SingleGamePanelManager> _instance;
    static inline float mLastClickTime = 0;
    OrderedMap<std::string, Ref<SceneObject>> panelDic;
    OrderedMap<std::string, Ref<SceneObject>> popPanelDic;
    Ref<DrovicGame::FightResultPopPanel> fightResultPopPanel_;
};

}  // namespace helvon::DrovicGame
