/*
 * Carries one shot from the moment it is fired until its damage lands or its target is lost. Init
 * stores both fighters, the damage and the callback and creates the effect, then OnUpdate moves
 * that effect, not this component's own object, a little each frame. Stop is the single way out
 * for a hit and for a lost target, and it clears the shot before it runs the callback.
 */
#include "games/audit/stage/AuditFlyItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "games/audit/scene/SingleGameFightManager.h"
#include "games/audit/stage/AuditEffect.h"
#include "games/audit/stage/AuditFightRole.h"

namespace helvon::DrovicGame {

void AuditFlyItem::Init(Ref<AuditFightRole> att, Ref<AuditFightRole> target, MyDamageType type, int damage,
                        std::function<void()> callback) {
    attacker = att;
    attackTarget = target;
    damageType = type;
    damageValue = damage;
    attackEndCallback = std::move(callback);
    const Ref<SingleGameFightManager> service = SingleGameFightManager::Instance();
    const Transform& self = GetTransform();
    // Without a service or a prefab the effect is null, so the first OnUpdate goes straight to
    // Stop and the callback still runs.
    effect = service && effectPrefab
                 ? service->CreateEffect(*effectPrefab, self.Position(), AuditFightRole::HalfTurn(self.Rotation()))
                 : nullptr;
}

void AuditFlyItem::OnUpdate() {
    // A target whose fight gave it back is gone too.
    if (!attackTarget || attackTarget->IsDead() || !attackTarget->GetObject().IsActiveInHierarchy() || !effect) {
        return Stop();
    }
    Transform& flying = effect->GetTransform();
    const Vector3 from = flying.Position();
    const Vector3 to = attackTarget->GetTransform().Position();
    // Height is left out, so the distance is measured on the ground and the effect keeps the
    // height it started with.
    const Vector3 gap{to.x - from.x, 0, to.z - from.z};
    const float distance = gap.Magnitude();
    if (distance > kHitDistance) {
        // The step never exceeds the distance left, so the effect can't overshoot: at speed 100 a
        // frame of 0.05 s allows 5, but with 4 left it moves 4.
        const float step = std::min(distance, speed * Time::DeltaTime());
        flying.SetPosition(from + gap * (step / distance));
        return;
    }
    if (attacker && !attacker->IsDead() && attacker->GetObject().IsActiveInHierarchy()) {
        attackTarget->Damage(damageValue, damageType);
    }
    Stop();
}

void AuditFlyItem::Stop() {
    // The callback is moved out first and run last, so a Stop called from inside it finds nothing
    // to run a second time.
    const std::function<void()> callback = std::move(attackEndCallback);
    attackEndCallback = nullptr;
    const Ref<SingleGameFightManager> service = SingleGameFightManager::Instance();
    if (effect && service) service->RemoveEffect(*effect);
    effect = nullptr;
    attackTarget = nullptr;
    if (service) service->RemoveFlyItem(*this);
    if (callback) callback();
}

REFLECT(AuditFlyItem, Component) {
    type.field("speed", &AuditFlyItem::speed, Content).field("effectPrefab", &AuditFlyItem::effectPrefab, Content);
}

}  // namespace helvon::DrovicGame
