/*
 * Creates the game's session and ties it to the SDK and to the screens. OnCreate builds the
 * session from the tables of the fight manager on the same object; OnStart registers the panels,
 * connects the session's callbacks to them and then shows the login. Most callbacks go through
 * PanelOf, which looks the panel up at each call, so they hold no reference to a panel between
 * calls.
 */
#include "games/audit/scene/AuditGameManager.h"

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "games/audit/panels/AuditCreateRolePanel.h"
#include "games/audit/panels/AuditLoginPanel.h"
#include "games/audit/panels/AuditMainPanel.h"
#include "games/audit/panels/AuditToo1stPopPanel.h"
#include "games/audit/panels/HuoDeWuPinTiShiPanel.h"
#include "games/audit/panels/fight/FightTowerPanel.h"
#include "games/audit/panels/shop/AuditAct1stPopPanel.h"
#include "games/audit/panels/shop/AuditVip1stPopPanel.h"
#include "games/audit/scene/SingleGameFightManager.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "shell/sdk/BuiltInGame.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kNotEnough = 16501;

template <class T>
Ref<T> PanelOf(PanelEnum panel) {
    const Ref<SceneObject> object = SingleGamePanelManager::Instance()->Find(panel);
    // Null both when no object is registered for the panel and when that object has no T.
    return object ? object->GetComponent<T>() : nullptr;
}

// Found below its layer, which is always shown: a search from the top sees shown objects only, and the tip is
// hidden between showings.
Ref<SceneObject> ItemsTip() {
    const Ref<SceneObject> layer = SceneObject::Find("Canvas/GuiCamera/Temp");
    return layer ? layer->FindChild("HuoDeWuPinTiShiPanel") : nullptr;
}

}  // namespace

void AuditGameManager::OnCreate() {
    _instance = this;
    const Ref<SingleGameFightManager> fight = GetComponent<SingleGameFightManager>();
    if (!fight) throw Error("the audit game's manager needs the fight service beside it");
    session_ = std::make_unique<AuditSession>(fight->tables);
    BuiltInGame::Current().SetAnswerHandler(this, [this](const std::string& answer) { ReceiveMsgFromSDK(answer); });
    // Comes after the handler is set, so that an answer, even an immediate one, has a receiver.
    session_->GetPriceList();
}

void AuditGameManager::OnStart() {
    const Ref<SingleGamePanelManager> panels = GetComponent<SingleGamePanelManager>();
    // Fills the dictionaries behind Find; until then no panel can be looked up.
    panels->InitPanelManager();
    ConnectScreens();
    if (const Ref<AuditLoginPanel> login = PanelOf<AuditLoginPanel>(PanelEnum::LoginPanel)) login->Show();
}

void AuditGameManager::OnDestroy() {
    // There is no session when OnCreate threw before making one, and then nothing to save.
    if (session_) session_->Store().SaveMyPlayer();
    // A manager created later has already put itself here, and the end of this one must not clear
    // it.
    if (_instance.Get() == this) _instance = nullptr;
}

void AuditGameManager::ConnectScreens() {
    session_->screens = {
        .showCreateRole = [] { PanelOf<AuditCreateRolePanel>(PanelEnum::CreateRolePanel)->Show(); },
        .showHub = [] { PanelOf<AuditMainPanel>(PanelEnum::AuditMainSecPanel)->Show(); },
    };
    const auto hub = [] { return PanelOf<AuditMainPanel>(PanelEnum::AuditMainSecPanel); };
    const auto tip = [](const std::string& text) {
        if (const Ref<AuditToo1stPopPanel> panel = PanelOf<AuditToo1stPopPanel>(PanelEnum::AuditToo1stPopPanel)) {
            panel->ShowTip(text);
        }
    };
    AuditFeedback& feedback = session_->Store().feedback;
    // A hidden hub or tower is skipped, so these two are redrawn only while on screen.
    feedback.countersChanged = [hub] {
        if (const Ref<AuditMainPanel> panel = hub(); panel && panel->GetObject().IsActiveInHierarchy()) {
            panel->UpdatePlayerInfo();
        }
        // The tower sells diamonds and tries from its own top row, so it shows the new count too.
        const Ref<FightTowerPanel> tower = PanelOf<FightTowerPanel>(PanelEnum::FightTowerPanel);
        if (tower && tower->GetObject().IsActiveInHierarchy()) tower->UpdateChallengeCount();
    };
    // Unlike the counters, this reaches the hub even while it is hidden.
    feedback.levelUp = [hub] {
        if (const Ref<AuditMainPanel> panel = hub()) panel->PlayerLevelUP();
    };
    feedback.notEnough = [tip] { tip(Translate(kNotEnough)); };
    feedback.tip = [tip](int id) { tip(Translate(id)); };
    feedback.itemsObtained = [](const std::vector<RewardData>& items) {
        // This pop-up lies under the Temp layer, outside the two layers the panel manager
        // registers, so PanelOf would not find it.
        const Ref<SceneObject> object = ItemsTip();
        if (const Ref<HuoDeWuPinTiShiPanel> panel = object ? object->GetComponent<HuoDeWuPinTiShiPanel>() : nullptr) {
            panel->ShowItems(items);
        }
    };
    feedback.cardsChanged = [] {
        const Ref<AuditAct1stPopPanel> panel = PanelOf<AuditAct1stPopPanel>(PanelEnum::AuditAct1stPopPanel);
        if (panel && panel->GetObject().IsActiveInHierarchy()) panel->RefreshButtonState();
    };
    feedback.rechargeResult = [](bool succeeded, const std::string& answer) {
        // Passed on whether or not the panel is showing, so a result that comes after it was
        // closed still reaches it.
        if (const Ref<AuditVip1stPopPanel> panel = PanelOf<AuditVip1stPopPanel>(PanelEnum::AuditVip1stPopPanel)) {
            panel->OnChongZhiResult(succeeded, answer);
        }
    };
}

REFLECT(AuditGameManager, Component) {}

}  // namespace helvon::DrovicGame
