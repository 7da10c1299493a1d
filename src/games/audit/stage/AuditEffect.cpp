/*
 * Ties a particle system to the showing and hiding of its object: showing plays it and sets a
 * deadline, hiding stops it.
 */
#include "games/audit/stage/AuditEffect.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "games/audit/scene/SingleGameFightManager.h"

namespace helvon::DrovicGame {

void AuditEffect::OnCreate() {
    const std::vector<Ref<ParticleSystem>> systems =
        GetObject().GetComponentsInChildren<ParticleSystem>(Include::Inactive);
    // An effect without particles still runs its timer and is given back.
    ps = systems.empty() ? nullptr : systems.front();
    if (ps) ps->Stop(true, true);
}

void AuditEffect::OnEnable() {
    // Set anew at each showing, so a reused effect gets its full time: shown at 12 with mDelTime
    // 1, it ends at the first fixed update from 13 on.
    endTime = Time::GameTime() + mDelTime;
    if (ps) ps->Play();
}

void AuditEffect::OnDisable() {
    if (ps) ps->Stop(true, true);
}

void AuditEffect::OnFixedUpdate() {
    if (autoDestory && Time::GameTime() >= endTime) Stop();
}

void AuditEffect::Stop() {
    if (const Ref<SingleGameFightManager> service = SingleGameFightManager::Instance()) service->RemoveEffect(*this);
}

REFLECT(AuditEffect, Component) {
    type.field("autoDestory", &AuditEffect::autoDestory, Content).field("mDelTime", &AuditEffect::mDelTime, Content);
}

}  // namespace helvon::DrovicGame
