/*
 * Runs a fight one pet's turn at a time: the models hold the live hit points and places, while the
 * rules in fight_ decide whose turn it is and whom to strike. OnUpdate starts a turn when
 * canNextTurn is set, and the attack's callback, PetAttackEnd, sets it again. Sync copies the
 * models' state into the rules before they decide, and the pet lists of both are matched by index.
 * canFight marks a running fight; EndFight books it, releases the models, and then either closes
 * the stage or goes on with the endless chain.
 */
#include "games/audit/stage/AuditTBFight.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "games/audit/fight/FightBooking.h"
#include "games/audit/scene/SingleGameFightManager.h"

namespace helvon::DrovicGame {
namespace {

// The rules' places are spread for a wide field; on the screen each side's pets stand closer, about the middle.
constexpr float kSpread = 0.7F;

void Gather(std::vector<TurnFighter>& pets) {
    if (pets.empty()) return;
    float middle = 0;
    for (const TurnFighter& pet : pets) middle += pet.position.x;
    middle /= static_cast<float>(pets.size());
    // The row is moved so that its middle lies at x 0, then narrowed: pets at 10, 20 and 30 have
    // their middle at 20 and end at -7, 0 and 7.
    for (TurnFighter& pet : pets) pet.position.x = (pet.position.x - middle) * kSpread;
}

}  // namespace

Ref<AuditTBFight> AuditTBFight::Instance() {
    return OnService(_instance);
}

void AuditTBFight::OnCreate() {
    _instance = this;
}

void AuditTBFight::StartOneFightTowerWar(int enemyID, int addLevel, int chapter, int round,
                                         std::function<void(const FightEndArgs&)> callBack) {
    const SingleGameEnemyConf* enemy = Store().Tables().GetEnemyConf(enemyID);
    // Checked before StopFight, so an unknown enemy leaves a fight that is already running
    // untouched.
    if (!enemy) {
        Log::Error("no enemy row {} for a tower fight", enemyID);
        return;
    }
    StopFight();
    curEnemyId = enemyID;
    CreateOneFight(*enemy, addLevel);
    // Must come after CreateOneFight, which resets forTower_ to false; set earlier, the result
    // would be booked as an endless fight.
    forTower_ = true;
    mFightEndCallback = std::move(callBack);
    // Makes EndFight close the stage after this fight instead of starting an endless one.
    isGOTOOnEndFight = false;
    FightTower_Chapter = chapter;
    FightTower_Round = round;
}

void AuditTBFight::CreateOneFight(const SingleGameEnemyConf& enemy, int addLevel) {
    // Set before anything else, because Sync and SendRoleHPChanged do nothing while canFight is
    // false.
    canFight = true;
    forTower_ = false;
    stage_.Open();
    const MyPlayer& player = Store().GetPlayer();
    fight_.CreateOneFight(player, Store().Tables(), enemy, addLevel);
    // The places are changed in the rules before the models are created, so both start from the
    // same narrowed row.
    Gather(fight_.playerPetRoles);
    Gather(fight_.enemyPetRoles);
    const auto add = [this](const TurnFighter& fighter, int model) {
        const Ref<AuditFightRole> role =
            stage_.Add(model, fighter.position, fighter.teamId == TurnFight::kPlayerTeam ? playerRot : enemyRot,
                       SingleGameFightType::TBGame);
        if (!role) return role;
        if (fighter.boss) {
            role->BossBorn(fighter.teamId, fighter.currentHp);
        } else {
            role->Born(fighter.teamId, fighter.currentHp, fighter.attack, fighter.speed, fighter.interval,
                       fighter.archer, fighter.distance);
        }
        return role;
    };
    playerBossRole = add(fight_.playerBossRole, FightStage::HeroModel(player));
    playerPetRoles.clear();
    // Null models are kept in the list, so that index i stays the same pet in the rules and on the
    // stage.
    for (const TurnFighter& pet : fight_.playerPetRoles) playerPetRoles.push_back(add(pet, pet.roleId));
    enemyBossRole = add(fight_.enemyBossRole, fight_.enemyBossRole.roleId);
    enemyPetRoles.clear();
    for (const TurnFighter& pet : fight_.enemyPetRoles) enemyPetRoles.push_back(add(pet, pet.roleId));
    // Without either leader CheckFightEnd returns true each frame, so OnUpdate neither reaches
    // NextTurn nor books a result.
    if (!playerBossRole || !enemyBossRole) Log::Error("a turn-based fight without its leaders plays no turn");
    // Sent only after both sides are built, because each call syncs all the models into the rules
    // first.
    SendRoleHPChanged(true);
    SendRoleHPChanged(false);
    StartTurn();
}

void AuditTBFight::StopFight() {
    // Unlike EndFight, this raises no end event and doesn't call mFightEndCallback.
    canFight = false;
    canNextTurn = false;
    stage_.Close();
    playerBossRole = enemyBossRole = nullptr;
    playerPetRoles.clear();
    enemyPetRoles.clear();
}

void AuditTBFight::OnUpdate() {
    // The end is checked even while a pet is still attacking, so a leader's death ends the fight
    // without waiting for the turn. The check also returns true when it has just chained a new
    // fight, whose first turn then waits for the next frame.
    if (canFight && !CheckFightEnd() && canNextTurn) {
        // Cleared before NextTurn, which calls PetAttackEnd at once for a pet without a model;
        // clearing it afterwards would lose that signal and stall the fight.
        canNextTurn = false;
        NextTurn();
    }
}

void AuditTBFight::Sync() {
    const auto read = [](const Ref<AuditFightRole>& role, TurnFighter& fighter) {
        // A model that is missing stands for a fighter that can no longer act.
        fighter.currentHp = role ? role->currentHp : 0;
        if (role) fighter.position = role->GetTransform().Position();
    };
    // Once a fight has ended its models are gone, and the rules keep how it ended.
    if (!canFight) return;
    // Bounded by both lists, because EndFight empties the model lists while the rules keep their
    // roster.
    for (size_t i = 0; i < fight_.playerPetRoles.size() && i < playerPetRoles.size(); ++i) {
        read(playerPetRoles[i], fight_.playerPetRoles[i]);
    }
    for (size_t i = 0; i < fight_.enemyPetRoles.size() && i < enemyPetRoles.size(); ++i) {
        read(enemyPetRoles[i], fight_.enemyPetRoles[i]);
    }
    read(playerBossRole, fight_.playerBossRole);
    read(enemyBossRole, fight_.enemyBossRole);
}

// Finds the rules' fighter for a model by identity, then by the shared index. A model that isn't
// in this fight gives null. The pointer leads into fight_, so it shouldn't be kept past the
// building of the next roster.
TurnFighter* AuditTBFight::RulesOf(const AuditFightRole& role) {
    if (playerBossRole.Get() == &role) return &fight_.playerBossRole;
    if (enemyBossRole.Get() == &role) return &fight_.enemyBossRole;
    for (size_t i = 0; i < playerPetRoles.size(); ++i) {
        if (playerPetRoles[i].Get() == &role) return &fight_.playerPetRoles[i];
    }
    for (size_t i = 0; i < enemyPetRoles.size(); ++i) {
        if (enemyPetRoles[i].Get() == &role) return &fight_.enemyPetRoles[i];
    }
    return nullptr;
}

Ref<AuditFightRole> AuditTBFight::RoleOf(const TurnFighter* fighter) const {
    if (!fighter) return nullptr;
    if (fighter == &fight_.playerBossRole) return playerBossRole;
    if (fighter == &fight_.enemyBossRole) return enemyBossRole;
    const auto find = [fighter](const std::vector<TurnFighter>& pets, const std::vector<Ref<AuditFightRole>>& roles) {
        for (size_t i = 0; i < pets.size(); ++i) {
            if (&pets[i] == fighter) return roles.at(i);
        }
        return Ref<AuditFightRole>();
    };
    const Ref<AuditFightRole> mine = find(fight_.playerPetRoles, playerPetRoles);
    // A player's pet whose model is missing also gives null here; its address then matches nothing
    // among the enemy pets, so the result stays null.
    return mine ? mine : find(fight_.enemyPetRoles, enemyPetRoles);
}

void AuditTBFight::NextTurn() {
    Sync();
    TurnFighter* pet = fight_.NextTurn();
    // No living pet on either side: nobody can act, and the fight is lost. An endless chain stops there rather than
    // lose and save again each frame.
    if (!pet) {
        isGOTOOnEndFight = false;
        return EndFight(false);
    }
    const Ref<AuditFightRole> role = RoleOf(pet);
    // A pet without a model can't play its attack, so its turn ends at once.
    if (!role) return PetAttackEnd();
    const Ref<AuditTBFight> self(this);
    role->StartTBAttack([self] {
        if (self) self->PetAttackEnd();
    });
}

Ref<AuditFightRole> AuditTBFight::FindTarget(const AuditFightRole& role) {
    Sync();
    const TurnFighter* fighter = RulesOf(role);
    return fighter ? RoleOf(fight_.FindTarget(*fighter)) : nullptr;
}

void AuditTBFight::SendRoleHPChanged(bool isPlayer) {
    if (!canFight) return;
    Sync();
    const SideHp side = fight_.SendRoleHPChanged(isPlayer);
    onRoleHPChanged.Raise({.isPlayer = isPlayer, .HP = side.HP, .MaxHP = side.MaxHP});
}

bool AuditTBFight::CheckFightEnd() {
    if (!playerBossRole || !enemyBossRole) return true;
    if (!playerBossRole->IsDead() && !enemyBossRole->IsDead()) return false;
    // When both leaders are dead in the same frame, the player wins.
    EndFight(enemyBossRole->IsDead());
    return true;
}

void AuditTBFight::EndFight(bool playerWin) {
    // Must run while canFight is set and the models are still held, so that the rules keep the
    // final hit points for booking.
    Sync();
    StartTurn();
    // StartTurn resets the turn order but also allows a turn, which has to be withdrawn while the
    // fight is being closed.
    canNextTurn = false;
    if (!isGOTOOnEndFight) canFight = false;
    if (forTower_) {
        BookTurnFight(Store(), fight_, playerWin, FightTower_Chapter, FightTower_Round, curEnemyId);
    } else {
        BookEndlessFight(Store(), playerWin, curEnemyId);
    }
    stage_.GiveBack();
    playerBossRole = enemyBossRole = nullptr;
    playerPetRoles.clear();
    enemyPetRoles.clear();
    if (!isGOTOOnEndFight) stage_.Close();
    if (mFightEndCallback) mFightEndCallback({.isPlayerWin = playerWin});
    onEndFightHandle.Raise();
    // canFight is tested again because the callback or a listener may have called StopFight, which
    // ends the chain here.
    if (isGOTOOnEndFight && canFight) StartGameFight();
}

void AuditTBFight::StartTurn() {
    fight_.teamTurn = TurnFight::kPlayerTeam;
    fight_.petIndex = 0;
    canNextTurn = true;
}

void AuditTBFight::SwitchTeamTurn() {
    // The index restarts too, so the new team begins with the first pet in its list.
    fight_.teamTurn = fight_.teamTurn == TurnFight::kPlayerTeam ? TurnFight::kEnemyTeam : TurnFight::kPlayerTeam;
    fight_.petIndex = 0;
}

REFLECT(AuditTBFight, AuditGameFight) {
    type.method("BeTeamDefeated", &AuditTBFight::BeTeamDefeated, Content)
        .method("StartTurn", &AuditTBFight::StartTurn, Content)
        .method("SwitchTeamTurn", &AuditTBFight::SwitchTeamTurn, Content);
}

}  // namespace helvon::DrovicGame
