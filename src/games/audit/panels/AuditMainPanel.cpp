/*
 * Drives the hub: its buttons and scene figures open the other panels, and its labels mirror the
 * player record. OnCreate wires the clicks once, looking each panel up only when it is clicked.
 * Show fills everything through UpdatePlayerInfo and then offers the guide the first time. The
 * Refresh methods each renew one part of the display from the record, so they can also run alone
 * after a change. ShowTeam keeps its figures in team_, to take them away before it places new
 * ones.
 */
#include "games/audit/panels/AuditMainPanel.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Image.h"
#include "games/audit/panels/AuditGuild1stPopPanel.h"
#include "games/audit/panels/fight/AuditArenaPopPanel.h"
#include "games/audit/panels/fight/CommonFightPanel.h"
#include "games/audit/panels/shop/AuditVip1stPopPanel.h"
#include "games/audit/scene/SingleGameFightManager.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "games/audit/stage/FightStage.h"
#include "games/audit/stage/MainPanelSceneController.h"
#include "games/audit/time/AuditTimerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr float kLevelUpSeconds = 2;
constexpr int kStage = 16654;

// Recharge needs its own way in, as its panel is told which part to show; the plain Show of the
// other pop-ups takes no such choice.
void ShowRecharge(ShowVIPPanelType type) {
    const Ref<SceneObject> pop = SingleGamePanelManager::Instance()->Find(PanelEnum::AuditVip1stPopPanel);
    if (const Ref<AuditVip1stPopPanel> panel = pop ? pop->GetComponent<AuditVip1stPopPanel>() : nullptr) {
        panel->Show(type);
    }
}

PanelEnum PopOf(RoleClickType type) {
    switch (type) {
        case RoleClickType::Mail: return PanelEnum::AuditMai1stPopPanel;
        case RoleClickType::Equip: return PanelEnum::AuditEquip1stPopPanel;
        case RoleClickType::Shop: return PanelEnum::AuditShopPopPanel;
        case RoleClickType::Activity: return PanelEnum::AuditAct1stPopPanel;
        case RoleClickType::Backpack: return PanelEnum::AuditBP1stPopPanel;
        case RoleClickType::Log: return PanelEnum::AuditLog1stPopPanel;
        case RoleClickType::Recharge: return PanelEnum::AuditVip1stPopPanel;
        case RoleClickType::Lineup: return PanelEnum::AuditLin1stPopPanel;
        case RoleClickType::Task: return PanelEnum::AuditTas1stPopPanel;
        // Leaves the switch for the return below it. The scene's click handler deals with this
        // type, and with Recharge, before it asks PopOf, so neither case is reached from there.
        case RoleClickType::FightTotwer: break;
    }
    return PanelEnum::FightTowerPanel;
}

}  // namespace

void AuditMainPanel::OnCreate() {
    if (PlayerLevelUpEffect) PlayerLevelUpEffect->SetActive(false);
    const Ref<SingleGamePanelManager> panels = SingleGamePanelManager::Instance();
    // Gives back a click handler for one pop-up. The lookup happens inside the handler, so the
    // pop-up need not exist yet while the hub is being created; a click on one that is not found
    // does nothing.
    const auto opens = [panels](PanelEnum pop) {
        return [panels, pop] {
            if (const Ref<SceneObject> object = panels->Find(pop)) {
                if (const Ref<BasePanel> panel = object->GetComponent<BasePanel>()) panel->Show();
            }
        };
    };
    // Each figure of the hub's scene opens what it stands for; the tower's starts the endless turn-based fights. A tap
    // that reaches it while a fight is showing starts no other.
    if (const Ref<MainPanelSceneController> scene = MainPanelSceneController::Instance()) {
        // Set only if the scene's controller is there when the hub is created; otherwise the
        // figures stay without this handler while the buttons below still work.
        scene->onMainSceneRoleClickHandler = [panels, opens](const Ref<SceneObject>&, RoleClickType type) {
            if (type == RoleClickType::FightTotwer) {
                const Ref<SceneObject> fight = panels->Find(PanelEnum::CommonFightPopPanel);
                if (fight && !fight->IsActiveInHierarchy()) fight->GetComponent<CommonFightPanel>()->StartGameFight();
                return;
            }
            if (type == RoleClickType::Recharge) return ShowRecharge(ShowVIPPanelType::All);
            // The first call makes the handler for the pop-up, the second runs it at once.
            opens(PopOf(type))();
        };
    }
    SingleGamePanelManager::AddClick(buttonSign, opens(PanelEnum::AuditLog1stPopPanel));
    SingleGamePanelManager::AddClick(buttonMail, opens(PanelEnum::AuditMai1stPopPanel));
    SingleGamePanelManager::AddClick(buttonShop, opens(PanelEnum::AuditShopPopPanel));
    SingleGamePanelManager::AddClick(buttonLine, opens(PanelEnum::AuditLin1stPopPanel));
    SingleGamePanelManager::AddClick(buttonEquip, opens(PanelEnum::AuditEquip1stPopPanel));
    SingleGamePanelManager::AddClick(buttonTask, opens(PanelEnum::AuditTas1stPopPanel));
    // Buying gold leads to the same shop as the shop button, whereas the diamond button opens the
    // recharge panel at its diamond part.
    SingleGamePanelManager::AddClick(addGoldBtn, opens(PanelEnum::AuditShopPopPanel));
    SingleGamePanelManager::AddClick(addDiamondBtn, [] { ShowRecharge(ShowVIPPanelType::Diamond); });
    SingleGamePanelManager::AddClick(buttonRecharge, [] { ShowRecharge(ShowVIPPanelType::All); });
    // Unlike the tower's figure in the scene, this button opens the tower panel and does not start
    // a fight by itself.
    SingleGamePanelManager::AddClick(fightTowerButton, opens(PanelEnum::FightTowerPanel));
    SingleGamePanelManager::AddClick(buttonAct, opens(PanelEnum::AuditAct1stPopPanel));
    SingleGamePanelManager::AddClick(buttonBackPack, opens(PanelEnum::AuditBP1stPopPanel));
    SingleGamePanelManager::AddClick(buttonArena, [panels] {
        if (const Ref<SceneObject> arena = panels->Find("AuditArenaPopPanel")) {
            arena->GetComponent<AuditArenaPopPanel>()->Show();
        }
    });
}

void AuditMainPanel::Show() {
    SingleGamePanelManager::Instance()->Show(PanelEnum::AuditMainSecPanel);
    // Runs at each showing, before the early return, so the labels and the team are renewed even
    // when the guide has been offered already.
    UpdatePlayerInfo();
    if (guideOffered_) return;
    guideOffered_ = true;  // Once a session is enough.
    // The guide has its own conditions and may decline. The one offer is spent all the same, as
    // the flag is set before the call.
    ShowGuildPanel(0);
}

void AuditMainPanel::UpdatePlayerInfo() {
    const MyPlayer& player = Player();
    SetTextOf(NameText, player.nickName);
    SetImage(HeadICon, TextureTag::Head, player.headIcon);
    RefreshGold();
    RefreshDiamond();
    RefreshExp();
    // This is the tower's top level, not the player's own, which RefreshExp writes. BookTurnFight
    // stores the won level plus 1, so winning chapter 2, round 3 (level 23) brings 24 here.
    SetLevel(player.PlayerIntAttr_PlateauTop);
    ShowTeam();
}

void AuditMainPanel::RefreshGold() {
    SetTextOf(GoldText, std::to_string(Player().gold));
}

void AuditMainPanel::RefreshDiamond() {
    SetTextOf(DiamondText, std::to_string(Player().diamonds));
}

// Experience beyond the level's need shows as full.
void AuditMainPanel::RefreshExp() {
    const MyPlayer& player = Player();
    SetTextOf(LevelText, "Lv." + std::to_string(player.level));
    // The cast comes before the division, since whole numbers would give 0 until the level is
    // full. A need of 0 shows an empty bar and avoids dividing by it.
    const double share = player.maxExp > 0 ? std::min(1.0, static_cast<double>(player.exp) / player.maxExp) : 0;
    // The bar is a child of the text object, so without ExpText neither is updated.
    if (const Ref<SceneObject> bar = ExpText ? ExpText->FindChild("Fill") : nullptr) {
        if (const Ref<Image> fill = bar->GetComponent<Image>()) fill->SetFillAmount(static_cast<float>(share));
    }
    // The fraction is cut off, not rounded: 199 of 200 is 99.5 and reads 99%, so 100% appears only
    // when the need is met.
    SetTextOf(ExpText, "EXP：" + std::to_string(static_cast<int>(share * 100)) + "%");
}

// The guide has one course, to the works, whatever the index.
void AuditMainPanel::ShowGuildPanel(int /*index*/) {
    if (const Ref<SceneObject> guide = SingleGamePanelManager::Instance()->Find(PanelEnum::AuditGuild1stPopPanel)) {
        guide->GetComponent<AuditGuild1stPopPanel>()->Show();
    }
}

// The first three pets of the lineup stand on the hub's meadow, before the tower.
void AuditMainPanel::ShowTeam() {
    const Ref<SingleGameFightManager> service = SingleGameFightManager::Instance();
    const Ref<MainPanelSceneController> scene = MainPanelSceneController::Instance();
    // Leaves before anything is removed: without the service or the scene, the figures already
    // standing stay as they are.
    if (!service || !scene) return;
    // UpdatePlayerInfo calls this at each showing, so without the removal a new team would be
    // placed on top of the old one.
    for (const Ref<AuditFightRole>& role : team_) {
        if (role) service->RemoveRole(*role);
    }
    team_.clear();
    // Offsets from the hub's own position, in the order the places are filled: two pets at the
    // same depth, 24 apart, and the third 12 further out between them.
    const Vector3 places[] = {{50, 0, 12}, {50, 0, -12}, {62, 0, 6}};
    const Transform& hub = scene->GetTransform();
    // 2 is the girl, the same number the role creation panel gives to that choice. The figure
    // holds both models, and just one of them is shown.
    const bool girl = Player().sex == 2;
    if (const Ref<SceneObject> hero = scene->GetObject().FindChild("Figures/FightTower")) {
        SetShownOf(hero, "Model", !girl);
        SetShownOf(hero, "Other", girl);
    }
    for (const AuditPet& pet : Player().petList) {
        const GamePetConf* kind = Store().Tables().GetPetConf(pet.cardid);
        // The size of team_ is also the index of the next free place, so this test keeps the
        // lookup below inside the array. Pets left out use up no place.
        if (!pet.isGoFight || !kind || team_.size() >= std::size(places)) continue;
        const Ref<AuditFightRole> role =
            service->CreateRole(kind->roleId, hub.Position() + places[team_.size()], FightStage::Facing({-1, 0, 0}));
        // A figure that could not be made leaves its place to the next pet of the lineup.
        if (!role) continue;
        // They only stand there: a turn-based fighter without the turn does nothing.
        role->fightType = SingleGameFightType::TBGame;
        role->Born(service->playerTeam, 1, 0, 0, 0, kind->archer, 0);
        // The pets are only on display here, so the board over them is hidden.
        if (role->hpBoard) role->hpBoard->SetActive(false);
        team_.push_back(role);
    }
}

void AuditMainPanel::SetLevel(int level) {
    SetTextOf(FightLevelText, Translate(kStage, level));
}

// A second level-up within the effect's two seconds asks for a timer that is pending, which is refused: the effect
// hides two seconds after the first.
void AuditMainPanel::PlayerLevelUP() {
    Log::Info("Level Up!!!");
    if (PlayerLevelUpEffect) PlayerLevelUpEffect->SetActive(true);
    if (const Ref<AuditTimerManager> timers = AuditTimerManager::Instance()) {
        // The effect is tested again inside the callback, as two seconds pass before it runs and
        // the object may be gone by then. The name is what marks a second request as the same
        // timer, so another effect needs a name of its own.
        timers->AddTimerEvent("PlayerLevelUp", kLevelUpSeconds, [self = Ref(this)](int) {
            if (self && self->PlayerLevelUpEffect) self->PlayerLevelUpEffect->SetActive(false);
        });
    }
}

// team_ and guideOffered_ have no entry here: the panel fills them while it runs.
REFLECT(AuditMainPanel, BasePanel) {
    type.field("GoldText", &AuditMainPanel::GoldText, Content)
        .field("DiamondText", &AuditMainPanel::DiamondText, Content)
        .field("NameText", &AuditMainPanel::NameText, Content)
        .field("LevelText", &AuditMainPanel::LevelText, Content)
        .field("ExpText", &AuditMainPanel::ExpText, Content)
        .field("HeadICon", &AuditMainPanel::HeadICon, Content)
        .field("FightLevelText", &AuditMainPanel::FightLevelText, Content)
        .field("PlayerLevelUpEffect", &AuditMainPanel::PlayerLevelUpEffect, Content)
        .field("addDiamondBtn", &AuditMainPanel::addDiamondBtn, Content)
        .field("addGoldBtn", &AuditMainPanel::addGoldBtn, Content)
        .field("buttonAct", &AuditMainPanel::buttonAct, Content)
        .field("buttonSign", &AuditMainPanel::buttonSign, Content)
        .field("buttonShop", &AuditMainPanel::buttonShop, Content)
        .field("buttonRecharge", &AuditMainPanel::buttonRecharge, Content)
        .field("buttonMail", &AuditMainPanel::buttonMail, Content)
        .field("buttonLine", &AuditMainPanel::buttonLine, Content)
        .field("buttonTask", &AuditMainPanel::buttonTask, Content)
        .field("buttonBackPack", &AuditMainPanel::buttonBackPack, Content)
        .field("buttonEquip", &AuditMainPanel::buttonEquip, Content)
        .field("fightTowerButton", &AuditMainPanel::fightTowerButton, Content)
        .field("buttonArena", &AuditMainPanel::buttonArena, Content)
        .field("Mail_RedPoint", &AuditMainPanel::Mail_RedPoint, Content);
}

}  // namespace helvon::DrovicGame
