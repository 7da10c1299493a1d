/*
 * Registers screens and pop-ups by object name, shows them, and wires button clicks.
 * InitPanelManager reads the children of two canvas layers into two dictionaries and fills the
 * typed panel members from them, so it has to run before Find, Show or ShowPop can succeed. A
 * PanelEnum value reaches its object through its reflected name, so those names and the scene's
 * object names must agree. Show swaps whole screens, while ShowPop lays a pop-up over what is
 * there.
 */
#include "games/audit/scene/SingleGamePanelManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Boxing.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "games/audit/panels/AuditCreateRolePanel.h"
#include "games/audit/panels/AuditGuild1stPopPanel.h"
#include "games/audit/panels/AuditLoginPanel.h"
#include "games/audit/panels/AuditMainPanel.h"
#include "games/audit/panels/AuditToo1stPopPanel.h"
#include "games/audit/panels/BuyCountPopPanel.h"
#include "games/audit/panels/HuoDeWuPinTiShiPanel.h"
#include "games/audit/panels/fight/CommonFightPanel.h"
#include "games/audit/panels/fight/FightResultPopPanel.h"
#include "games/audit/panels/fight/FightTowerPanel.h"
#include "games/audit/panels/shop/AuditAct1stPopPanel.h"
#include "games/audit/panels/shop/AuditLog1stPopPanel.h"
#include "games/audit/panels/shop/AuditMai1stPopPanel.h"
#include "games/audit/panels/shop/AuditShopPopPanel.h"
#include "games/audit/panels/shop/AuditVip1stPopPanel.h"
#include "games/audit/panels/team/AuditBP1stPopPanel.h"
#include "games/audit/panels/team/AuditEquip1stPopPanel.h"
#include "games/audit/panels/team/AuditLin1stPopPanel.h"
#include "games/audit/panels/team/AuditTas1stPopPanel.h"
#include "games/audit/sound/AuditSoundManager.h"

namespace helvon::DrovicGame {
namespace {

// Only direct children are taken. They are reached by index from the layer, so hidden panels are
// registered too; the layer itself has to be showing to be found. A missing layer is logged and
// gives an empty dictionary.
OrderedMap<std::string, Ref<SceneObject>> ChildrenOf(std::string_view path) {
    OrderedMap<std::string, Ref<SceneObject>> children;
    const Ref<SceneObject> layer = SceneObject::Find(path);
    if (!layer) {
        Log::Error("不存在 {}", path);
        return children;
    }
    for (int i = 0; i < layer->GetTransform().ChildCount(); ++i) {
        const Ref<SceneObject> child = &layer->GetTransform().GetChild(i).GetObject();
        children.Add(child->Name(), child);
    }
    return children;
}

}  // namespace

// Searches the reflected members by number. A value without a name gives its digits, so 99 becomes
// "99", and a lookup with that simply finds no panel.
std::string NameOf(PanelEnum panel) {
    const Type& type = TypeOf<PanelEnum>();
    for (const Enumerator& member : type.enumerators) {
        if (member.value == static_cast<int>(panel)) return member.name;
    }
    return std::to_string(static_cast<int>(panel));
}

// Looks up the object and its component in one step. Either one missing gives null and the same
// log line, so the log alone does not tell which of the two was absent.
template <class T>
Ref<T> SingleGamePanelManager::Take(PanelEnum panel) const {
    const Ref<SceneObject> object = Find(panel);
    const Ref<T> component = object ? object->GetComponent<T>() : nullptr;
    if (!component) Log::Error("{}:FindComponent is nil path = {}", GetObject().Name(), NameOf(panel));
    return component;
}

void SingleGamePanelManager::InitPanelManager() {
    // Both dictionaries must be filled before the first Take, which searches them through Find.
    panelDic = ChildrenOf("Canvas/GuiCamera/Panel");
    popPanelDic = ChildrenOf("Canvas/GuiCamera/PopPanel");
    mainPanel = Take<AuditMainPanel>(PanelEnum::AuditMainSecPanel);
    loginPanel = Take<AuditLoginPanel>(PanelEnum::LoginPanel);
    activityPopPanel = Take<AuditAct1stPopPanel>(PanelEnum::AuditAct1stPopPanel);
    lineupPopPanel = Take<AuditLin1stPopPanel>(PanelEnum::AuditLin1stPopPanel);
    mailPopPanel = Take<AuditMai1stPopPanel>(PanelEnum::AuditMai1stPopPanel);
    signPopPanel = Take<AuditLog1stPopPanel>(PanelEnum::AuditLog1stPopPanel);
    createPlayerPanel = Take<AuditCreateRolePanel>(PanelEnum::CreateRolePanel);
    taskPopPanel = Take<AuditTas1stPopPanel>(PanelEnum::AuditTas1stPopPanel);
    vipPopPanel = Take<AuditVip1stPopPanel>(PanelEnum::AuditVip1stPopPanel);
    shopPopPanel = Take<AuditShopPopPanel>(PanelEnum::AuditShopPopPanel);
    tipPopPanel = Take<AuditToo1stPopPanel>(PanelEnum::AuditToo1stPopPanel);
    backPackPanel = Take<AuditBP1stPopPanel>(PanelEnum::AuditBP1stPopPanel);
    equipPanel = Take<AuditEquip1stPopPanel>(PanelEnum::AuditEquip1stPopPanel);
    guildPanel = Take<AuditGuild1stPopPanel>(PanelEnum::AuditGuild1stPopPanel);
    fightTowerPanel = Take<DrovicGame::FightTowerPanel>(PanelEnum::FightTowerPanel);
    fightResultPopPanel_ = Take<DrovicGame::FightResultPopPanel>(PanelEnum::FightResultPopPanel);
    commonFightPanel = Take<CommonFightPanel>(PanelEnum::CommonFightPopPanel);
    buyCountPopPanel = Take<DrovicGame::BuyCountPopPanel>(PanelEnum::BuyCountPopPanel);
    // Below its layer, which always shows: a search from the top finds shown objects only.
    const Ref<SceneObject> temp = SceneObject::Find("Canvas/GuiCamera/Temp");
    const Ref<SceneObject> tip = temp ? temp->FindChild("HuoDeWuPinTiShiPanel") : nullptr;
    if (tip) getRewardPopPanel = tip->GetComponent<HuoDeWuPinTiShiPanel>();
}

Ref<SceneObject> SingleGamePanelManager::Find(const std::string& name) const {
    // Screens come before pop-ups, so a name present in both layers gives the screen.
    if (const Ref<SceneObject>* found = panelDic.Find(name)) return *found;
    if (const Ref<SceneObject>* found = popPanelDic.Find(name)) return *found;
    return nullptr;
}

// The click of an earlier scene, on a clock that may have started again since, holds back none of this one's.
void SingleGamePanelManager::OnCreate() {
    _instance = this;
    // The first click must pass even with the clock at 0: the time since the last click is then
    // exactly the gap, which is not less than it.
    mLastClickTime = -mClickGap;
}

bool SingleGamePanelManager::IsTopScreen(PanelEnum panel) const {
    // Only the screens' dictionary is asked, so a pop-up is never the top screen, even when it is
    // in front.
    const Ref<SceneObject>* shown = panelDic.Find(NameOf(panel));
    if (!shown || !*shown || !(*shown)->IsActiveInHierarchy()) return false;
    // The short tip passes for nothing over the screen: it takes no press and goes by itself.
    const std::string tip = NameOf(PanelEnum::AuditToo1stPopPanel);
    for (const auto& [name, object] : popPanelDic) {
        if (name != tip && object && object->IsActiveInHierarchy()) return false;
    }
    return true;
}

void SingleGamePanelManager::Show(PanelEnum panel) {
    // Remembers the panel last asked for, by Show or by ShowPop, before it is known whether it
    // exists.
    currentPanelEnum = panel;
    const Ref<SceneObject>* shown = panelDic.Find(NameOf(panel));
    if (!shown) {
        Log::Error("不存在{}", NameOf(panel));
        return;
    }
    // Reached only once the wanted screen is found, so an unknown panel leaves the present screen
    // standing. Pop-ups are in the other dictionary and are not hidden here.
    for (const auto& [name, object] : panelDic) {
        if (object) object->SetActive(false);
    }
    (*shown)->SetActive(true);
}

// Hides nothing, so several pop-ups can be open together. Being made the last sibling puts the
// newest one in front of the others in its layer.
void SingleGamePanelManager::ShowPop(PanelEnum panel) {
    currentPanelEnum = panel;
    const Ref<SceneObject>* shown = popPanelDic.Find(NameOf(panel));
    if (!shown) {
        Log::Error("不存在{}", NameOf(panel));
        return;
    }
    (*shown)->SetActive(true);
    (*shown)->GetTransform().SetAsLastSibling();
}

void SingleGamePanelManager::AddClick(Ref<SceneObject> go, std::function<void()> callback) {
    if (!go || !callback) return;
    const Ref<Button> button = go->GetComponent<Button>();
    if (!button) {
        Log::Error("{}对象并没有Button组件", go->Name());
        return;
    }
    // Without this, a panel that wires its buttons at each opening would run the callback once
    // more for every opening. It also drops listeners that other code added to the button.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(go, [callback = std::move(callback)] {
        // The time is shared by all buttons wired here, so a quick press on a second button is
        // dropped as well. An ignored press does not set the time, so repeated tapping does not
        // lengthen the wait.
        if (Time::GameTime() - mLastClickTime < mClickGap) return;
        mLastClickTime = Time::GameTime();
        if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayClick();
        callback();
    });
}

// The names follow the order of the enum's values: one inserted in the middle shifts those after
// it. NameOf reads them, and the panel lookups compare them with the names of the scene's objects.
REFLECT(PanelEnum) {
    type.values(
        {"LoginPanel", "AuditMainSecPanel", "CreateRolePanel", "AuditAct1stPopPanel", "AuditLin1stPopPanel",
         "AuditMai1stPopPanel", "AuditLog1stPopPanel", "AuditTas1stPopPanel", "AuditVip1stPopPanel",
         "AuditShopPopPanel", "AuditToo1stPopPanel", "AuditBP1stPopPanel", "AuditEquip1stPopPanel",
         "AuditGuild1stPopPanel", "FightTowerPanel", "FightResultPopPanel", "CommonFightPopPanel", "BuyCountPopPanel"},
        1);
}

REFLECT(SingleGamePanelManager, Component) {}

}  // namespace helvon::DrovicGame
