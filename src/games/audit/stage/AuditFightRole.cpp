#include "games/audit/stage/AuditFightRole.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/audit/scene/SingleGameFightManager.h"
#include "games/audit/stage/AuditFlyItem.h"

namespace helvon::DrovicGame {
namespace {

constexpr float kDieSeconds = 0.7F;

// The templates are hidden objects below the fight service's own.
Ref<Transform> SceneTemplate(Ref<Transform> set, std::string_view path) {
    if (set) return set;
    const Ref<SingleGameFightManager> service = SingleGameFightManager::Instance();
    constexpr std::string_view kService = "AuditGameManager/";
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
    bar->SetLocalScale({std::clamp(fraction, 0.0F, 1.0F), scale.y, scale.z});
}

Ref<SingleGameFightManager> Service() {
    return SingleGameFightManager::Instance();
}

}  // namespace

Quaternion AuditFightRole::HalfTurn(Quaternion rotation) {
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
    if (!holder || !headUI || !Service()) return;
    hpBoard = Service()->CreateUI(*headUI);
    if (!hpBoard) return;
    Transform& board = hpBoard->GetTransform();
    const Vector3 position = board.LocalPosition();
    const Quaternion rotation = board.LocalRotation();
    board.SetParent(Ref<Transform>(&holder->GetTransform()));
    board.SetLocalPosition(position);
    board.SetLocalRotation(rotation);
    playerHpBoard = ChildOf(hpBoard, "Blood/Progress");
    enemyHpBoard = ChildOf(hpBoard, "Blood/EnemyProgress");
}

void AuditFightRole::OnDestroy() {
    if (hpBoard && Service()) Service()->RemoveUI(*hpBoard);
    hpBoard = nullptr;
}

void AuditFightRole::Born(int team, int hp, bool isArcher) {
    BossBorn(team, hp);
    boss = false;
    archer = isArcher;
}

void AuditFightRole::BossBorn(int team, int hp) {
    teamId = team;
    currentHp = maxHp = std::max(hp, 0);
    boss = true;
    archer = false;
    bornPos = GetTransform().Position();
    playing_.clear();
    InitHpBoard();
    PlayAnimate(animStand);
}

void AuditFightRole::InitHpBoard() {
    const bool mine = Service() && teamId == Service()->playerTeam;
    if (playerHpBoard) playerHpBoard->GetObject().SetActive(mine);
    if (enemyHpBoard) enemyHpBoard->GetObject().SetActive(!mine);
    UpdateHpBoard();
}

void AuditFightRole::UpdateHpBoard() {
    const float fraction = maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0;
    Fill(Service() && teamId == Service()->playerTeam ? playerHpBoard : enemyHpBoard, fraction);
}

void AuditFightRole::PlayAnimate(const std::string& animate) {
    if (!anim || animate == playing_ || !anim->GetState(animate)) return;
    playing_ = animate;
    anim->CrossFade(animate, 0.12F);
}

void AuditFightRole::Attack(Ref<AuditFightRole> target, int damage, std::function<void()> shotEnd) {
    if (!target || target->IsDead() || IsDead()) {
        if (shotEnd) shotEnd();
        return;
    }
    playing_.clear();
    if (archer) {
        PlayAnimate(animSkill);
        if (skillEffect && Service()) {
            Service()->CreateEffect(*skillEffect, GetTransform().Position(), HalfTurn(GetTransform().Rotation()));
        }
        StartTask(Shoot(target, damage, std::move(shotEnd)));
    } else {
        PlayAnimate(animAttack);
        StartTask(ShowSwing());
        if (shotEnd) shotEnd();
    }
}

Task AuditFightRole::ShowSwing() {
    co_await Seconds(attackEffectShowDuration);
    if (!IsDead() && attackEffect && Service()) {
        Service()->CreateEffect(*attackEffect, GetTransform().Position(), HalfTurn(GetTransform().Rotation()));
    }
}

Task AuditFightRole::Shoot(Ref<AuditFightRole> target, int damage, std::function<void()> shotEnd) {
    co_await Seconds(attackDelay);
    const Ref<AuditFlyItem> shot =
        !IsDead() && target && !target->IsDead() && skillFlyItem && Service()
            ? Service()->CreateFlyItem(*skillFlyItem, GetTransform().Position(), GetTransform().Rotation())
            : nullptr;
    if (!shot) {
        if (shotEnd) shotEnd();
        co_return;
    }
    shot->Init(this, target, MyDamageType::magic, damage, std::move(shotEnd));
}

void AuditFightRole::Damage(int value, MyDamageType type) {
    if (IsDead()) return;
    const Ref<Transform> effect = type == MyDamageType::magic ? magicHurtEffect : physicsHurtEffect;
    if (effect && Service()) {
        Service()->CreateEffect(*effect, GetTransform().Position(), HalfTurn(GetTransform().Rotation()));
    }
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayHurtEffect(type, 0.6F);
    currentHp = std::max(0, currentHp - std::max(value, 0));
    UpdateHpBoard();
    if (currentHp == 0) return Dead();
    playing_.clear();
    PlayAnimate(animHit);
}

void AuditFightRole::Dead() {
    currentHp = 0;
    UpdateHpBoard();
    playing_.clear();
    PlayAnimate(animDie);
    StartTask(Fall());
    if (boss && Service()) Service()->BeDefeated(teamId);
}

Task AuditFightRole::Fall() {
    co_await Seconds(anim && anim->GetState(animDie) ? kDieSeconds : 0);
    if (IsDead()) GetObject().SetActive(false);
}

REFLECT(AuditFightRole, Component) {
    type.field("attackDelay", &AuditFightRole::attackDelay, Content)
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
        .field("skillFlyItem", &AuditFightRole::skillFlyItem, Content);
}

}  // namespace helvon::DrovicGame
