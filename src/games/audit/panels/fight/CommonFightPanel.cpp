#include "games/audit/panels/fight/CommonFightPanel.h"

#include <memory>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "games/audit/fight/FightBooking.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "games/audit/sound/AuditSoundManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr double kTurnSeconds = 0.25;
constexpr double kEndPause = 1.2;
constexpr float kRunSpeed = 100;
constexpr float kAttackDuration = 1;
constexpr float kSpread = 0.6F;
constexpr int kFightName = 10224;
constexpr int kStage = 16654;

}  // namespace

void CommonFightPanel::OnCreate() {
    Click("Top/Leave", [this] {
        isGOTOOnEndFight = false;
        Hide();
        ShowHub(true);
    });
}

void CommonFightPanel::StartGameFight() {
    const std::optional<EndlessEnemy> next = ChooseEndlessEnemy(Player(), Store().Tables());
    if (!next) return Hide();
    TurnFight fight;
    fight.CreateOneFight(Player(), Store().Tables(), *Store().Tables().GetEnemyConf(next->enemyId), next->addLevel);
    isGOTOOnEndFight = true;
    ShowHub(false);
    Play(std::move(fight),
         {.chapter = place_.chapter, .round = place_.round, .level = next->addLevel, .enemyId = next->enemyId},
         [this](bool) { StartGameFight(); });
}

void CommonFightPanel::Play(TurnFight fight, TowerFight place, std::function<void(bool)> end) {
    fight_ = std::move(fight);
    place_ = place;
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::CommonFightPopPanel);
    SetShown("Top/Leave", isGOTOOnEndFight);
    SetText("Top/Name", isGOTOOnEndFight ? Translate(kStage, Player().lastEnemyId + 1)
                                         : Translate(kFightName, place.chapter + 1, place.round + 1));
    SetText("Player/Name", Player().nickName + "  Lv." + std::to_string(Player().level));
    const SingleGameEnemyConf* enemy = Store().Tables().GetEnemyConf(place.enemyId);
    const GamePetConf* leader =
        enemy && !enemy->petList.empty() ? Store().Tables().GetPetConf(enemy->petList[0].cardid) : nullptr;
    const int level = enemy && !enemy->petList.empty() ? enemy->petList[0].level + place.level : place.level;
    SetText("Enemy/Name", (leader ? leader->ShownName() : "?") + "  Lv." + std::to_string(level));
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayBattleBGM();
    StartTask(PlayTurns(std::move(end)));
}

void CommonFightPanel::ShowSides() {
    const auto bar = [this](const std::string& side, const std::vector<TurnFighter>& pets, SideHp hp) {
        if (const Ref<SceneObject> fill = Part(side + "/Hp/Fill")) {
            fill->GetComponent<Image>()->SetFillAmount(hp.MaxHP > 0 ? static_cast<float>(hp.HP) / hp.MaxHP : 0);
        }
        SetText(side + "/Hp/Text", std::to_string(hp.HP) + "/" + std::to_string(hp.MaxHP));
        const std::vector<Ref<SceneObject>> rows = Rows(side + "/Pets/Pet", static_cast<int>(pets.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            SetShownOf(rows[i], "Down", pets[i].IsDead());
            if (const GamePetConf* kind = Store().Tables().GetPetConf(pets[i].cardid)) {
                SetImageOf(rows[i], "Paw", TextureTag::Head, kind->iconName);
            }
            SetTextOf(rows[i]->FindChild("Hp"), std::to_string(pets[i].currentHp));
        }
    };
    bar("Player", fight_.playerPetRoles, fight_.SendRoleHPChanged(true));
    bar("Enemy", fight_.enemyPetRoles, fight_.SendRoleHPChanged(false));
}

// The rules' places are spread for a wide field; on the screen each side stands closer, about the middle.
Vector3 CommonFightPanel::Place(const TurnFighter& fighter) const {
    const std::vector<TurnFighter>& pets =
        fighter.teamId == TurnFight::kPlayerTeam ? fight_.playerPetRoles : fight_.enemyPetRoles;
    if (fighter.boss || pets.empty()) return {0, 0, fighter.position.z};
    float middle = 0;
    for (const TurnFighter& pet : pets) middle += pet.position.x;
    middle /= static_cast<float>(pets.size());
    return {(fighter.position.x - middle) * kSpread, 0, fighter.position.z};
}

void CommonFightPanel::SetUpStage() {
    stage_.Open();
    const auto add = [this](const TurnFighter& fighter, int model) {
        return stage_.Add(model, Place(fighter), fighter.teamId, fighter.currentHp, fighter.boss, fighter.archer);
    };
    playerLeader_ = add(fight_.playerBossRole, FightStage::HeroModel(Player()));
    enemyLeader_ = add(fight_.enemyBossRole, fight_.enemyBossRole.roleId);
    playerPets_.clear();
    enemyPets_.clear();
    for (const TurnFighter& pet : fight_.playerPetRoles) playerPets_.push_back(add(pet, pet.roleId));
    for (const TurnFighter& pet : fight_.enemyPetRoles) enemyPets_.push_back(add(pet, pet.roleId));
}

void CommonFightPanel::OnDisable() {
    stage_.Close();
    playerPets_.clear();
    enemyPets_.clear();
    playerLeader_ = enemyLeader_ = nullptr;
}

Ref<AuditFightRole> CommonFightPanel::RoleOf(const TurnFighter& fighter) const {
    if (&fighter == &fight_.playerBossRole) return playerLeader_;
    if (&fighter == &fight_.enemyBossRole) return enemyLeader_;
    const auto find = [&](const std::vector<TurnFighter>& pets, const std::vector<Ref<AuditFightRole>>& roles) {
        const auto at = static_cast<size_t>(&fighter - pets.data());
        return !pets.empty() && &fighter >= pets.data() && at < roles.size() ? roles[at] : nullptr;
    };
    const Ref<AuditFightRole> mine = find(fight_.playerPetRoles, playerPets_);
    return mine ? mine : find(fight_.enemyPetRoles, enemyPets_);
}

Task CommonFightPanel::RunTo(Ref<AuditFightRole> role, Vector3 to, float stop) {
    if (!role) co_return;
    Transform& body = role->GetTransform();
    role->PlayAnimate(role->animRun);
    body.SetRotation(FightStage::Facing(to - body.Position()));
    for (;;) {
        const Vector3 gap = to - body.Position();
        const float distance = gap.Magnitude();
        if (distance <= stop) break;
        body.SetPosition(body.Position() + gap * (std::min(distance, kRunSpeed * Time::DeltaTime()) / distance));
        co_await NextFrame();
    }
}

Task CommonFightPanel::PlayTurn(TurnFighter& pet, TurnFighter& target) {
    const Ref<AuditFightRole> attacker = RoleOf(pet);
    const Ref<AuditFightRole> struck = RoleOf(target);
    const MyDamageType type = pet.archer ? MyDamageType::magic : MyDamageType::physics;
    if (attacker && struck && !pet.archer) {
        const Vector3 goal = struck->GetBornPos();
        const Vector3 stand{goal.x, 0, goal.z > 0 ? goal.z - pet.distance : goal.z + pet.distance};
        co_await RunTo(attacker, stand, 0.5F);
    }
    if (attacker && struck) {
        attacker->GetTransform().SetRotation(
            FightStage::Facing(struck->GetTransform().Position() - attacker->GetTransform().Position()));
        // Shared, because the shot may land after a leave has ended this turn and freed its frame.
        const auto landed = std::make_shared<bool>(false);
        attacker->Attack(struck, 0, [landed] { *landed = true; });
        if (pet.archer) {
            co_await Until([landed] { return *landed; });
        } else {
            co_await Seconds(attacker->attackDelay);
        }
    }
    const int before = target.currentHp;
    TurnFight::Damage(target, pet.attack);
    if (struck) struck->Damage(before - target.currentHp, type);
    SetText("Top/Turn", Translate(pet.teamId == TurnFight::kPlayerTeam ? 16525 : 16526, pet.attack));
    ShowSides();
    if (attacker && !pet.archer) {
        co_await Seconds(kAttackDuration - attacker->attackDelay);
        co_await RunTo(attacker, attacker->GetBornPos(), 0.1F);
        attacker->GetTransform().SetPosition(attacker->GetBornPos());
        attacker->GetTransform().SetRotation(
            FightStage::Facing({0, 0, pet.teamId == TurnFight::kPlayerTeam ? 1.0F : -1.0F}));
    }
    if (attacker) attacker->PlayAnimate(attacker->animStand);
}

Task CommonFightPanel::PlayTurns(std::function<void(bool)> end) {
    SetUpStage();
    ShowSides();
    bool won = false;
    for (;;) {
        co_await Seconds(kTurnSeconds);
        if (const std::optional<bool> winner = fight_.Winner()) {
            won = *winner;
            break;
        }
        TurnFighter* pet = fight_.NextTurn();
        if (!pet) break;  // Nobody can act: a loss.
        TurnFighter* target = fight_.FindTarget(*pet);
        if (!target) continue;
        co_await PlayTurn(*pet, *target);
    }
    BookTurnFight(Store(), fight_, won, place_.chapter, place_.round, place_.enemyId);
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) {
        sounds->PlayOnce(won ? sounds->winAudio : sounds->loseAudio);
        sounds->PlayHubBGM();
    }
    for (const Ref<AuditFightRole>& role : won ? playerPets_ : enemyPets_) {
        if (role && !role->IsDead()) role->PlayAnimate("win");
    }
    co_await Seconds(kEndPause);
    if (!isGOTOOnEndFight) Hide();
    end(won);
}

REFLECT(CommonFightPanel, BasePanel) {
    type.method("StartGameFight", &CommonFightPanel::StartGameFight, Content);
}

}  // namespace helvon::DrovicGame
