/*
 * Plays the real-time fight by pairing every fighter of the rules' roster with a model on the
 * stage. CreateOneFight fills allTeam in the order of the rules' sides, so one index means the
 * same fighter in both. Sync copies hit points and places from the models into the rules before a
 * target is chosen. A non-empty allTeam is what marks a fight as running, so EndFight and
 * StopFight both clear it.
 */
#include "games/audit/stage/AuditRTFight.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "games/audit/fight/FightBooking.h"
#include "games/audit/scene/SingleGameFightManager.h"

namespace helvon::DrovicGame {

Ref<AuditRTFight> AuditRTFight::Instance() {
    return OnService(_instance);
}

void AuditRTFight::OnCreate() {
    _instance = this;
}

void AuditRTFight::CreateOneFight(const SingleGameEnemyConf& enemy, int addLevel) {
    stage_.Open();
    allTeam.clear();
    fight_.playerPos = playerPos;
    fight_.enemyPos = enemyPos;
    const MyPlayer& player = Store().GetPlayer();
    fight_.CreateOneFight(player, Store().Tables(), enemy, addLevel, Time::GameTime());
    for (const int team : {RealTimeFight::kPlayerTeam, RealTimeFight::kEnemyTeam}) {
        std::vector<Ref<AuditFightRole>>& side = allTeam[team];
        const Vector3 home = team == RealTimeFight::kPlayerTeam ? playerPos : enemyPos;
        for (RealTimeFighter& fighter : fight_.Side(team)) {
            // Only the offset from the side's centre is scaled: with the centre at 0 and a spread
            // of 1.5, a pet at x 10 moves to 15. The loop holds a reference, so the rules get the
            // widened place too.
            fighter.position.x = home.x + (fighter.position.x - home.x) * rowSpread;
            // Only the player's leader takes the character model; the enemy leader and the pets
            // use their own roleId.
            const int model =
                fighter.boss && team == RealTimeFight::kPlayerTeam ? FightStage::HeroModel(player) : fighter.roleId;
            const Ref<AuditFightRole> role =
                stage_.Add(model, fighter.position, team == RealTimeFight::kPlayerTeam ? playerRot : enemyRot,
                           SingleGameFightType::RTGame);
            // A missing model is stored as null instead of being skipped, because Sync and
            // FindCloseTarget rely on equal indexes in both lists.
            side.push_back(role);
            if (!role) continue;
            if (fighter.boss) {
                role->BossBorn(team, fighter.currentHp);
            } else {
                role->Born(team, fighter.currentHp, fighter.attack, fighter.moveSpeed, fighter.attackInterval,
                           fighter.archer, fighter.attackDistance);
            }
        }
    }
}

void AuditRTFight::BeTeamDefeated(int team) {
    if (!IsFighting() || !HasFallen(team)) return;
    // The message names the loser, so the fall of the enemy team is a win for the player.
    EndFight(team == RealTimeFight::kEnemyTeam);
    StartGameFight();
}

// The message names only a team, and a turn-based leader's fall sends it too: it is this fight's own only when the
// leader that heads the team's list here is down.
bool AuditRTFight::HasFallen(int team) const {
    const auto side = allTeam.find(team);
    if (side == allTeam.end() || side->second.empty()) return false;
    const Ref<AuditFightRole>& leader = side->second.front();
    return leader && leader->IsDead();
}

void AuditRTFight::EndFight(bool playerWin) {
    BookEndlessFight(Store(), playerWin, curEnemyId);
    // GiveBack leaves the backdrop up, since another fight usually follows. The list is emptied
    // before the event is raised, so listeners already see IsFighting as false.
    stage_.GiveBack();
    allTeam.clear();
    onEndFight.Raise({.isPlayerWin = playerWin});
}

void AuditRTFight::StopFight() {
    stage_.Close();
    allTeam.clear();
}

void AuditRTFight::Sync() {
    for (auto& [team, roles] : allTeam) {
        std::vector<RealTimeFighter>& side = fight_.Side(team);
        for (size_t i = 0; i < roles.size() && i < side.size(); ++i) {
            // A missing model counts as zero hit points, and its fighter keeps the place it last
            // had in the rules.
            side[i].currentHp = roles[i] ? roles[i]->currentHp : 0;
            if (roles[i]) side[i].position = roles[i]->GetTransform().Position();
        }
    }
}

Ref<AuditFightRole> AuditRTFight::FindCloseTarget(const AuditFightRole& role) {
    // The models move between calls, so the rules must be refreshed first or they would choose by
    // old places.
    Sync();
    const RealTimeFighter probe{.teamId = role.teamId, .position = role.GetTransform().Position()};
    const int chosen = fight_.FindCloseTarget(probe);
    const int other =
        role.teamId == RealTimeFight::kPlayerTeam ? RealTimeFight::kEnemyTeam : RealTimeFight::kPlayerTeam;
    const auto side = allTeam.find(other);
    // The rules answer with an index into the other side, negative when there is no target. The
    // upper bound protects the lookup in the list of models.
    if (chosen < 0 || side == allTeam.end() || chosen >= static_cast<int>(side->second.size())) return nullptr;
    return side->second[static_cast<size_t>(chosen)];
}

float AuditRTFight::Apart(const AuditFightRole& role) const {
    constexpr float kRoom = 7;
    const auto side = allTeam.find(role.teamId);
    if (side == allTeam.end()) return 0;
    float push = 0;
    const Vector3 at = role.GetTransform().Position();
    bool before = true;  // Of two on one spot, the one earlier in the list steps left.
    for (const Ref<AuditFightRole>& mate : side->second) {
        if (mate.Get() == &role) {
            before = false;
            continue;
        }
        // Dead pets and leaders take up no room here, so a pet may stand right beside its leader
        // without being pushed.
        if (!mate || mate->IsDead() || mate->IsBoss()) continue;
        const Vector3 gap = at - mate->GetTransform().Position();
        const float distance = Vector3{gap.x, 0, gap.z}.Magnitude();
        if (distance >= kRoom) continue;
        // The push points from the mate toward this pet along x. On equal x the list order
        // decides, which sends the two in opposite directions instead of moving them together.
        const float away = gap.x != 0 ? (gap.x > 0 ? 1.0F : -1.0F) : (before ? -1.0F : 1.0F);
        // The push grows evenly as the mate gets closer: at 3.5 of 7 it is 0.5, and on the same
        // spot it is 1. Mates at equal distances to the left and right cancel out.
        push += away * (kRoom - distance) / kRoom;
    }
    // Several close mates can add up to more than 1, so the sum is held between -1 and 1.
    return std::clamp(push, -1.0F, 1.0F);
}

REFLECT(AuditRTFight, AuditGameFight) {
    type.field("playerPos", &AuditRTFight::playerPos, Content)
        .field("enemyPos", &AuditRTFight::enemyPos, Content)
        .field("rowSpread", &AuditRTFight::rowSpread, Content)
        .method("BeTeamDefeated", &AuditRTFight::BeTeamDefeated, Content);
}

}  // namespace helvon::DrovicGame
