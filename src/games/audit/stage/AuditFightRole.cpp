/*
 * Drives one fighter from birth to fall. Born and BossBorn reset its state, then OnUpdate steps a
 * living pet by its fight type. Both kinds of fight meet in Attack, which starts delayed tasks for
 * the swing and the blow; the blow reaches the other fighter through Damage, directly or by a
 * flying shot, and may lead on to Dead. A turn opens with StartTBAttack and closes with TBTurnEnd,
 * which hands control back through the stored callback.
 */
#include "games/audit/stage/AuditFightRole.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "games/audit/scene/SingleGameFightManager.h"
#include "games/audit/stage/AuditFlyItem.h"
#include "games/audit/stage/AuditRTFight.h"
#include "games/audit/stage/AuditTBFight.h"
#include "games/audit/stage/FightStage.h"

namespace helvon::DrovicGame {
namespace {

// Time the death clip gets before the model is hidden.
constexpr float kDieSeconds = 0.7F;
// Slack on the attack distance when a turn-based runner checks whether it has reached its target.
constexpr float kArrived = 0.5F;
constexpr float kHome = 0.1F;

// The templates are hidden objects below the fight service's own.
Ref<Transform> SceneTemplate(Ref<Transform> set, std::string_view path) {
    // A template already set on the model wins over the path.
    if (set) return set;
    const Ref<SingleGameFightManager> service = SingleGameFightManager::Instance();
    constexpr std::string_view kService = "AuditGameManager/";
    // Find starts at the service's own transform, so the prefix is cut:
    // "AuditGameManager/Effect/Hit_WuLi" is sought as "Effect/Hit_WuLi".
    return service && path.starts_with(kService) ? service->GetTransform().Find(path.substr(kService.size())) : nullptr;
}

Ref<Transform> ChildOf(const Ref<SceneObject>& object, std::string_view path) {
    const Ref<SceneObject> child = object ? object->FindChild(path) : nullptr;
    return child ? Ref<Transform>(&child->GetTransform()) : nullptr;
}

// A bar is a pivot at its left end: its width follows the fraction.
void Fill(const Ref<Transform>& bar, float fraction) {
    if (!bar) return;
    const Vector3 scale = bar->LocalScale();
    // 30 of 120 hit points give a scale of 0.25 along x; the clamp keeps the bar from turning over
    // or growing past its frame.
    bar->SetLocalScale({std::clamp(fraction, 0.0F, 1.0F), scale.y, scale.z});
}

Ref<SingleGameFightManager> Service() {
    return SingleGameFightManager::Instance();
}

float Now() {
    return Time::GameTime();
}

}  // namespace

Quaternion AuditFightRole::HalfTurn(Quaternion rotation) {
    // A quaternion holds the sine and cosine of half the angle: for 180 degrees about y that is y
    // = 1 and w = 0. Multiplied on the right, it turns about the rotation's own vertical axis.
    return rotation * Quaternion{0, 1, 0, 0};
}

void AuditFightRole::OnCreate() {
    anim = GetObject().GetComponent<Animation>();
    attackEffect = SceneTemplate(attackEffect, "AuditGameManager/Effect/Velbrin_pg");
    skillEffect = SceneTemplate(skillEffect, "AuditGameManager/Effect/Orsappel_pg");
    physicsHurtEffect = SceneTemplate(physicsHurtEffect, "AuditGameManager/Effect/Hit_WuLi");
    magicHurtEffect = SceneTemplate(magicHurtEffect, "AuditGameManager/Effect/Hit_Shui");
    skillFlyItem = SceneTemplate(skillFlyItem, "AuditGameManager/FlyItem/WaterBall");
    headUI = SceneTemplate(nullptr, "AuditGameManager/HeadBoard/FightRoleUIPanel");
    const Ref<SceneObject> holder = GetObject().FindChild("root/Boold");
    // A model without the holder child goes without a board, so the code that uses the board and
    // its bars checks for null.
    if (!holder || !headUI || !Service()) return;
    hpBoard = Service()->CreateUI(*headUI);
    if (!hpBoard) return;
    Transform& board = hpBoard->GetTransform();
    // The local pose is read before the new parent is set and written back after, so the board
    // keeps the same offset and turn relative to the holder.
    const Vector3 position = board.LocalPosition();
    const Quaternion rotation = board.LocalRotation();
    board.SetParent(Ref<Transform>(&holder->GetTransform()));
    board.SetLocalPosition(position);
    board.SetLocalRotation(rotation);
    playerHpBoard = ChildOf(hpBoard, "Blood/Progress");
    enemyHpBoard = ChildOf(hpBoard, "Blood/EnemyProgress");
}

void AuditFightRole::OnDestroy() {
    // The service made the board, so it goes back through the service.
    if (hpBoard && Service()) Service()->RemoveUI(*hpBoard);
    hpBoard = nullptr;
}

void AuditFightRole::Born(int team, int hp, int att, float speed, float interval, bool isArcher, float distance) {
    BossBorn(team, hp);
    // Has to follow BossBorn, which does the shared reset but marks the fighter as a leader.
    boss = false;
    attack = att;
    moveSpeed = speed;
    attackInterval = interval;
    archer = isArcher;
    attackDistance = distance;
    nextAttackTime = Now();
}

void AuditFightRole::BossBorn(int team, int hp) {
    teamId = team;
    // Negative hit points become 0, and a fighter born with 0 counts as dead from the start.
    currentHp = maxHp = std::max(hp, 0);
    boss = true;
    target = nullptr;
    // Home is where the model stands now, so it must be put in its place before it is born.
    bornPos = GetTransform().Position();
    inTurn = tbCanAttack = false;
    tbState = TBRoleState::Null;
    attackCallback = nullptr;
    stayTime = 0;
    // Forgets the last clip, so a reused model plays its stand clip even if that was the last name
    // asked for.
    playing_.clear();
    InitHpBoard();
    PlayAnimate(animStand);
}

// The board shows again on a model that stood without one, as the hub's figures do.
void AuditFightRole::InitHpBoard() {
    if (hpBoard) hpBoard->SetActive(true);
    // One of the two bars shows, by side; without a service the fighter counts as an enemy.
    const bool mine = Service() && teamId == Service()->playerTeam;
    if (playerHpBoard) playerHpBoard->GetObject().SetActive(mine);
    if (enemyHpBoard) enemyHpBoard->GetObject().SetActive(!mine);
    UpdateHpBoard();
}

void AuditFightRole::UpdateHpBoard() {
    // The test on maxHp avoids dividing by zero.
    const float fraction = maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0;
    Fill(Service() && teamId == Service()->playerTeam ? playerHpBoard : enemyHpBoard, fraction);
}

void AuditFightRole::PlayAnimate(const std::string& animate) {
    // A clip already asked for is left to run, so the steps may call this every frame. Callers
    // that want the same clip from the start clear playing_ first.
    if (!anim || animate == playing_ || !anim->GetState(animate)) return;
    playing_ = animate;
    anim->CrossFade(animate, 0.12F);
}

// Real time goes by the clock; a turn allows one strike, spent in Attack.
bool AuditFightRole::CanAttack() const {
    switch (fightType) {
        case SingleGameFightType::RTGame: return Now() >= nextAttackTime;
        case SingleGameFightType::TBGame: return tbCanAttack;
    }
    return false;
}

void AuditFightRole::OnUpdate() {
    if (IsDead() || boss) return;
    if (fightType == SingleGameFightType::TBGame) return TurnStep();
    if (fightType == SingleGameFightType::RTGame) RealTimeStep();
}

void AuditFightRole::RealTimeStep() {
    // Pets that crowd one spot step apart, also while they strike.
    if (const Ref<AuditRTFight> fight = AuditRTFight::Instance()) {
        Transform& body = GetTransform();
        body.SetPosition(body.Position() + Vector3{fight->Apart(*this) * moveSpeed * 0.5F * Time::DeltaTime(), 0, 0});
    }
    // An attack holds the pet in place: begun at 10 with attackDuration 1, it keeps the pet from
    // running or choosing a target until 11.
    if (Now() < stayTime) return;
    // A living target is kept; the service is asked again only once it is gone or dead.
    if (!target || target->IsDead()) target = Service() ? Service()->FindTarget(*this) : nullptr;
    if (!target) return PlayAnimate(animStand);
    const Vector3 to = target->GetTransform().Position();
    if ((to - GetTransform().Position()).Magnitude() <= attackDistance) {
        // In range but too early for the next strike, the pet waits where it is.
        if (!CanAttack()) return PlayAnimate(animStand);
        return Attack();
    }
    PlayAnimate(animRun);
    RunToward(to, moveSpeed);
}

void AuditFightRole::TurnStep() {
    // The wait also holds a melee pet beside its target after the blow, until attackDuration has
    // passed, before it runs home.
    if (!inTurn || Now() < stayTime) return;
    switch (tbState) {
        case TBRoleState::Null: return;
        case TBRoleState::CloseTarget: {
            // A target gone before the blow leaves nothing to strike: the pet goes home.
            if (!target || target->IsDead()) {
                tbState = TBRoleState::Back;
                return;
            }
            const Vector3 goal = target->GetTransform().Position();
            // The stand point lies on the side of the target nearer to z = 0: with an
            // attackDistance of 2, a target at z 10 gives z 8 and one at z -10 gives z -8.
            const Vector3 stand{goal.x, 0, goal.z > 0 ? goal.z - attackDistance : goal.z + attackDistance};
            PlayAnimate(animRun);
            RunToward(stand, kTBRunSpeed);
            // Measured to the target's home: with an attackDistance of 2, the runner may strike
            // from 2.5 away or nearer.
            if ((target->GetBornPos() - GetTransform().Position()).Magnitude() <= attackDistance + kArrived) {
                tbState = TBRoleState::Attack;
            }
            return;
        }
        // Strike moves the state on after its delay; until then further calls do nothing, as
        // tbCanAttack is spent.
        case TBRoleState::Attack: return Attack();
        case TBRoleState::Back:
            PlayAnimate(animRun);
            if (!RunToward(bornPos, kTBRunSpeed) && (bornPos - GetTransform().Position()).Magnitude() > kHome) return;
            // Snaps to the exact spot, so the last 0.1 does not add up to a drift over many turns.
            GetTransform().SetPosition(bornPos);
            // Looks along z toward the middle line, from its own x.
            Face({bornPos.x, 0, 0});
            PlayAnimate(animStand);
            // Comes last, since the callback may already start another turn.
            TBTurnEnd();
            return;
    }
}

bool AuditFightRole::RunToward(Vector3 to, float speed) {
    Transform& body = GetTransform();
    const Vector3 gap = to - body.Position();
    const float distance = gap.Magnitude();
    // Already there; this also keeps the division below from a zero distance.
    if (distance <= 0) return true;
    Face(to);
    // Never past the goal: at speed 100 and a frame of 0.02 s the reach is 2, so a gap of 1.5 is
    // closed exactly and counts as arrived.
    const float step = std::min(distance, speed * Time::DeltaTime());
    body.SetPosition(body.Position() + gap * (step / distance));
    return step >= distance;
}

void AuditFightRole::Face(Vector3 point) {
    Vector3 direction = point - GetTransform().Position();
    direction.y = 0;
    // A direction shorter than 0.001 on the ground gives no usable facing, so the fighter keeps
    // the one it has.
    if (direction.SqrMagnitude() > 1e-6F) GetTransform().SetRotation(FightStage::Facing(direction));
}

void AuditFightRole::StartTBAttack(std::function<void()> callback) {
    // Stored before the search for a target, so that TBTurnEnd can run it when there is none.
    attackCallback = std::move(callback);
    tbState = archer ? TBRoleState::Attack : TBRoleState::CloseTarget;
    inTurn = tbCanAttack = true;
    target = Service() ? Service()->FindTarget(*this) : nullptr;
    if (!target || target->IsDead()) TBTurnEnd();
}

void AuditFightRole::TBTurnEnd() {
    tbState = TBRoleState::Null;
    inTurn = tbCanAttack = false;
    target = nullptr;
    // The field is emptied before the call: a callback that starts this fighter's next turn keeps
    // its new callback, and a second TBTurnEnd runs nothing.
    if (const std::function<void()> callback = std::exchange(attackCallback, nullptr)) callback();
}

void AuditFightRole::Attack() {
    if (!target || target->IsDead()) return;
    const float now = Now();
    if (fightType == SingleGameFightType::RTGame) {
        if (now < nextAttackTime) return;
        // Counted from the start of the attack, not from the blow.
        nextAttackTime = now + attackInterval;
    } else if (fightType == SingleGameFightType::TBGame) {
        if (!tbCanAttack) return;
        tbCanAttack = false;
    } else {
        return;
    }
    stayTime = now + attackDuration;
    Face(target->GetTransform().Position());
    // Lets the same attack clip play again when it was also the last one.
    playing_.clear();
    if (archer) {
        PlayAnimate(animSkill);
        if (skillEffect && Service()) {
            Service()->CreateEffect(*skillEffect, GetTransform().Position(), HalfTurn(GetTransform().Rotation()));
        }
    } else {
        PlayAnimate(animAttack);
        // Swing and blow are separate tasks, both timed from now: by default the swing shows after
        // 0.2 s and the blow falls after 0.5 s.
        StartTask(ShowSwing());
    }
    // The target goes along as it is now, so the blow is meant for this fighter even if `target`
    // changes during the delay.
    StartTask(Strike(target));
}

Task AuditFightRole::ShowSwing() {
    co_await Seconds(attackEffectShowDuration);
    if (!IsDead() && attackEffect && Service()) {
        Service()->CreateEffect(*attackEffect, GetTransform().Position(), HalfTurn(GetTransform().Rotation()));
    }
}

// A blow or shot that finds nobody to hit still ends a turn-based fighter's turn, or its fight would wait for ever.
Task AuditFightRole::Strike(Ref<AuditFightRole> struck) {
    co_await Seconds(attackDelay);
    if (IsDead()) co_return;
    const bool turn = fightType == SingleGameFightType::TBGame;
    if (!struck || struck->IsDead()) {
        if (turn && archer) TBTurnEnd();
        // A melee pet is away from home, so its turn ends only after the run back; an archer's can
        // end on the spot.
        if (turn && !archer) tbState = TBRoleState::Back;
        co_return;
    }
    if (!archer) {
        struck->Damage(attack, MyDamageType::physics);
        if (turn) tbState = TBRoleState::Back;
        co_return;
    }
    const Ref<AuditFlyItem> shot =
        skillFlyItem && Service()
            ? Service()->CreateFlyItem(*skillFlyItem, GetTransform().Position(), GetTransform().Rotation())
            : nullptr;
    if (!shot) {
        if (turn) TBTurnEnd();
        co_return;
    }
    // The shot may land after the fight gave this fighter back; only the turn it was fired in ends.
    const Ref<AuditFightRole> self(this);
    shot->Init(self, struck, MyDamageType::magic, attack,
               turn ? std::function<void()>([self] {
                   if (self && self->inTurn) self->TBTurnEnd();
               })
                    : nullptr);
}

void AuditFightRole::Damage(int value, MyDamageType type) {
    if (IsDead()) return;
    const Ref<Transform> effect = type == MyDamageType::magic ? magicHurtEffect : physicsHurtEffect;
    if (effect && Service()) {
        Service()->CreateEffect(*effect, GetTransform().Position(), HalfTurn(GetTransform().Rotation()));
    }
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayHurtEffect(type, 0.6F);
    // A negative value does no harm and does not heal; 50 damage against 30 hit points leaves 0,
    // which IsDead tests for.
    currentHp = std::max(0, currentHp - std::max(value, 0));
    // Sent after the new hit points are set, as the side is summed from them.
    SendRoleHPChanged();
    UpdateHpBoard();
    // Returns before the hit clip, which would otherwise replace the death clip.
    if (currentHp == 0) return Dead();
    playing_.clear();
    PlayAnimate(animHit);
}

// A real-time hit leaves the turn-based sums alone: they are of the turn-based fight's own sides.
void AuditFightRole::SendRoleHPChanged() {
    if (fightType != SingleGameFightType::TBGame || !Service()) return;
    if (const Ref<AuditTBFight> fight = AuditTBFight::Instance())
        fight->SendRoleHPChanged(teamId == Service()->playerTeam);
}

void AuditFightRole::Dead() {
    currentHp = 0;
    target = nullptr;
    UpdateHpBoard();
    playing_.clear();
    PlayAnimate(animDie);
    StartTask(Fall());
    // Only a leader's death is reported as the defeat of its side.
    if (boss && Service()) Service()->BeDefeated(teamId);
}

Task AuditFightRole::Fall() {
    // A model without a death clip has nothing to show, so no time is given to it.
    co_await Seconds(anim && anim->GetState(animDie) ? kDieSeconds : 0);
    // Asked again after the wait: a fighter born anew in the meantime must stay visible.
    if (IsDead()) GetObject().SetActive(false);
}

REFLECT(AuditFightRole, Component) {
    // For a pet, Born overwrites moveSpeed and attackInterval; the delays, clip names and
    // templates stay as the content sets them.
    type.field("moveSpeed", &AuditFightRole::moveSpeed, Content)
        .field("attackInterval", &AuditFightRole::attackInterval, Content)
        .field("attackDelay", &AuditFightRole::attackDelay, Content)
        .field("attackDuration", &AuditFightRole::attackDuration, Content)
        .field("attackEffectShowDuration", &AuditFightRole::attackEffectShowDuration, Content)
        .field("animRun", &AuditFightRole::animRun, Content)
        .field("animAttack", &AuditFightRole::animAttack, Content)
        .field("animStand", &AuditFightRole::animStand, Content)
        .field("animSkill", &AuditFightRole::animSkill, Content)
        .field("animHit", &AuditFightRole::animHit, Content)
        .field("animDie", &AuditFightRole::animDie, Content)
        .field("attackEffect", &AuditFightRole::attackEffect, Content)
        .field("skillEffect", &AuditFightRole::skillEffect, Content)
        .field("physicsHurtEffect", &AuditFightRole::physicsHurtEffect, Content)
        .field("magicHurtEffect", &AuditFightRole::magicHurtEffect, Content)
        .field("skillFlyItem", &AuditFightRole::skillFlyItem, Content)
        .field("fightType", &AuditFightRole::fightType, Content);
}

}  // namespace helvon::DrovicGame
