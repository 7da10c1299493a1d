/*
 * Runs endless fights and draws them with models on a stage. StartGameFight chooses an enemy, sets
 * up fight_ and records one shown_ entry per fighter; OnUpdate then steps the fight and Draw turns
 * the differences from shown_ into movement and animation. When a side falls, BeTeamDefeated books
 * the result and starts the next fight, until no enemy is found or the panel is hidden.
 */
#include "games/audit/panels/fight/AuditRTFight.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "games/audit/fight/FightBooking.h"
#include "games/audit/sound/AuditSoundManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kWins = 16645;
constexpr int kStage = 16654;
// A model that moved no farther than this since the last drawing counts as standing.
constexpr float kStill = 0.01F;

}  // namespace

void AuditRTFight::OnCreate() {
    Click("Top/Leave", [this] { Hide(); });
}

void AuditRTFight::Show() {
    ShowHub(false);
    GetObject().SetActive(true);
    GetObject().GetTransform().SetAsLastSibling();
    wins_ = 0;
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayBattleBGM();
    // Comes last because it may hide the panel at once, and OnDisable then has to undo all the
    // steps above.
    StartGameFight();
}

void AuditRTFight::OnDisable() {
    ShowHub(true);
    stage_.Close();
    // An empty shown_ is also the sign for OnUpdate that there is nothing to step.
    shown_.clear();
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayHubBGM();
}

void AuditRTFight::StartGameFight() {
    const std::optional<EndlessEnemy> next = ChooseEndlessEnemy(Player(), Store().Tables());
    if (!next) return Hide();
    curEnemyId = next->enemyId;
    // The chosen enemy must be in the table, as its entry is dereferenced untested. The start is
    // given in game time, the clock that OnUpdate steps with.
    fight_.CreateOneFight(Player(), Store().Tables(), *Store().Tables().GetEnemyConf(curEnemyId), next->addLevel,
                          Time::GameTime());
    SetText("Top/Stage", Translate(kStage, Player().lastEnemyId + 1));
    SetText("Top/Wins", Translate(kWins, wins_));
    stage_.Open();
    shown_.clear();
    // Draw relies on this order, the player's side first: with 3 fighters against 2, entries 0 to
    // 2 are the player's and 3 and 4 the enemy's.
    for (int team : {RealTimeFight::kPlayerTeam, RealTimeFight::kEnemyTeam}) {
        for (const RealTimeFighter& fighter : fight_.Side(team)) {
            // Only the player's own boss wears the hero model; an enemy boss keeps its roleId.
            const int model =
                fighter.boss && team == RealTimeFight::kPlayerTeam ? FightStage::HeroModel(Player()) : fighter.roleId;
            // The starting values are stored as well, so the first Draw reacts only to what the
            // fight has changed since.
            shown_.push_back(
                {.role = stage_.Add(model, fighter.position, team, fighter.currentHp, fighter.boss, fighter.archer),
                 .hp = fighter.currentHp,
                 .nextAttackTime = fighter.nextAttackTime,
                 .position = fighter.position});
        }
    }
}

// Takes the side that lost. Booking comes before StartGameFight, which picks the next enemy and
// the stage number from the player's record.
void AuditRTFight::BeTeamDefeated(int team) {
    const bool won = team == RealTimeFight::kEnemyTeam;
    BookRealTimeFight(Store(), won, curEnemyId);
    if (won) ++wins_;
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) {
        sounds->PlayOnce(won ? sounds->winAudio : sounds->loseAudio);
    }
    StartGameFight();
}

void AuditRTFight::OnUpdate() {
    if (shown_.empty()) return;
    if (const std::optional<bool> won = fight_.Step(Time::GameTime(), Time::DeltaTime())) {
        // Step answers whether the player won, while BeTeamDefeated wants the loser, hence the
        // swap. Draw is skipped, since shown_ no longer belongs to the fight just ended.
        return BeTeamDefeated(*won ? RealTimeFight::kEnemyTeam : RealTimeFight::kPlayerTeam);
    }
    Draw();
}

// Each model follows its fighter: it runs where the fighter moved, swings when it attacked and flinches when hit.
void AuditRTFight::Draw() {
    const float now = Time::GameTime();
    size_t index = 0;
    const size_t mine = fight_.Side(RealTimeFight::kPlayerTeam).size();
    for (int team : {RealTimeFight::kPlayerTeam, RealTimeFight::kEnemyTeam}) {
        const int other = team == RealTimeFight::kPlayerTeam ? RealTimeFight::kEnemyTeam : RealTimeFight::kPlayerTeam;
        const size_t otherStart = team == RealTimeFight::kPlayerTeam ? mine : 0;
        for (const RealTimeFighter& fighter : fight_.Side(team)) {
            // The index advances before any continue, so a fighter without a model doesn't shift
            // the entries after it.
            Shown& shown = shown_.at(index++);
            const Ref<AuditFightRole>& role = shown.role;
            if (!role) continue;
            // Tested before the death check so that the final blow is still shown. Health falling
            // from 100 to 70 passes 30, with all hits since the last drawing in one sum.
            if (fighter.currentHp < shown.hp) role->Damage(shown.hp - fighter.currentHp, MyDamageType::physics);
            shown.hp = fighter.currentHp;
            if (fighter.IsDead()) continue;
            // The target is an index within the other side: for a player's fighter with 3 on his
            // side, target 1 is entry 4. A negative or too large index gives no target.
            const Ref<AuditFightRole> target =
                fighter.target >= 0 && fighter.target < static_cast<int>(fight_.Side(other).size())
                    ? shown_.at(otherStart + static_cast<size_t>(fighter.target)).role
                    : nullptr;
            Transform& body = role->GetTransform();
            const Vector3 moved = fighter.position - shown.position;
            body.SetPosition(fighter.position);
            if (moved.Magnitude() > kStill) {
                body.SetRotation(FightStage::Facing(moved));
                // An attack is recognised by its trace: nextAttackTime has moved on since the last
                // drawing. Running takes precedence when both happened.
                role->PlayAnimate(role->animRun);
            } else if (fighter.nextAttackTime > shown.nextAttackTime) {
                if (target) body.SetRotation(FightStage::Facing(target->GetTransform().Position() - fighter.position));
                // Without a target the model keeps its direction but still attacks.
                role->Attack(target);
            } else if (now >= fighter.stayTime) {
                role->PlayAnimate(role->animStand);
            }
            // Stored only after the comparisons above, which need the values of the previous
            // drawing.
            shown.position = fighter.position;
            shown.nextAttackTime = fighter.nextAttackTime;
        }
    }
}

REFLECT(AuditRTFight, BasePanel) {
    type.method("StartGameFight", &AuditRTFight::StartGameFight, Content)
        .method("BeTeamDefeated", &AuditRTFight::BeTeamDefeated, Content);
}

}  // namespace helvon::DrovicGame
