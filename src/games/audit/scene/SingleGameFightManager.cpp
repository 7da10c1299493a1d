/*
 * Hands out the pooled objects of a fight, takes them back, and links fighters to the fight
 * components on the same object. The Create methods spawn through Take and the Remove methods
 * return through GiveBack; each kind has its own pool, so an object must go back by the method
 * that matches the one it came from. Choosing a target and reacting to a start or a defeat are
 * left to the fight components.
 */
#include "games/audit/scene/SingleGameFightManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Value.h"
#include "engine/scene/SceneObject.h"
#include "games/audit/stage/AuditEffect.h"
#include "games/audit/stage/AuditFightRole.h"
#include "games/audit/stage/AuditFlyItem.h"
#include "games/audit/stage/AuditRTFight.h"
#include "games/audit/stage/AuditTBFight.h"

namespace helvon::DrovicGame {
namespace {

// Gives null when there is no pool, which is logged, or when the pool yields no instance, which is
// not.
Ref<SceneObject> Take(const Ref<SpawnPool>& pool, Transform& prefab, Vector3 position, Quaternion rotation) {
    if (!pool) {
        Log::Error("no pool for {}", prefab.Name());
        return nullptr;
    }
    const Ref<Transform> instance = pool->Spawn(prefab, position, rotation);
    if (!instance) return nullptr;
    // GiveBack hid the object when it was last returned, so a reused one has to be shown again.
    instance->GetObject().SetActive(true);
    return Ref<SceneObject>(&instance->GetObject());
}

}  // namespace

Ref<SceneObject> SingleGameFightManager::CreateFightScene() {
    // All are hidden first, so that whatever an earlier fight left showing does not stay behind
    // the new choice.
    for (const Ref<SceneObject>& backdrop : sceneList) {
        if (backdrop) backdrop->SetActive(false);
    }
    if (sceneList.empty()) return nullptr;
    // An empty slot can be drawn too; then nothing is shown and the result is null.
    const Ref<SceneObject> shown = sceneList[Random::Range(0, static_cast<int>(sceneList.size()))];
    if (shown) shown->SetActive(true);
    return shown;
}

Ref<SceneObject> SingleGameFightManager::CreateUI(Transform& prefab) {
    return Take(uiPool, prefab, prefab.Position(), prefab.Rotation());
}

Ref<AuditEffect> SingleGameFightManager::CreateEffect(Transform& prefab, Vector3 position, Quaternion rotation) {
    // The position is this method's own copy, so the caller's stays as it was. A template at local
    // height 1.5, placed at height 2, appears at 3.5.
    position.y += prefab.LocalPosition().y;
    const Ref<SceneObject> instance = Take(effectPool, prefab, position, rotation);
    return instance ? instance->GetComponent<AuditEffect>() : nullptr;
}

Ref<AuditFlyItem> SingleGameFightManager::CreateFlyItem(Transform& prefab, Vector3 position, Quaternion rotation) {
    const Ref<SceneObject> instance = Take(flyItemPool, prefab, position, rotation);
    return instance ? instance->GetComponent<AuditFlyItem>() : nullptr;
}

Ref<AuditFightRole> SingleGameFightManager::CreateRole(int id, Vector3 position, Quaternion rotation) {
    // The range is tested before the slot is read, and an empty slot counts as a missing role.
    if (id < 0 || id >= static_cast<int>(roleList.size()) || !roleList[static_cast<size_t>(id)]) {
        Log::Error("Role Not Exist, Id: {}", id);
        return nullptr;
    }
    const Ref<SceneObject> instance = Take(rolePool, *roleList[static_cast<size_t>(id)], position, rotation);
    return instance ? instance->GetComponent<AuditFightRole>() : nullptr;
}

void SingleGameFightManager::GiveBack(const Ref<SpawnPool>& pool, SceneObject& object) {
    object.SetActive(false);
    // Despawns only what the pool still counts as spawned, so removing the same object twice just
    // hides it again.
    if (pool && pool->IsSpawned(Ref<Transform>(&object.GetTransform()))) pool->Despawn(object.GetTransform());
}

void SingleGameFightManager::RemoveUI(SceneObject& ui) {
    GiveBack(uiPool, ui);
}

void SingleGameFightManager::RemoveEffect(AuditEffect& effect) {
    GiveBack(effectPool, effect.GetObject());
}

void SingleGameFightManager::RemoveFlyItem(AuditFlyItem& flyItem) {
    GiveBack(flyItemPool, flyItem.GetObject());
}

void SingleGameFightManager::RemoveRole(AuditFightRole& role) {
    GiveBack(rolePool, role.GetObject());
}

Ref<AuditFightRole> SingleGameFightManager::FindTarget(const AuditFightRole& role) const {
    // The fighter's own type decides which fight is asked, not which fights are present on the
    // object.
    switch (role.fightType) {
        case SingleGameFightType::TBGame: {
            const Ref<AuditTBFight> fight = GetObject().GetComponent<AuditTBFight>();
            return fight ? fight->FindTarget(role) : nullptr;
        }
        case SingleGameFightType::RTGame: {
            const Ref<AuditRTFight> fight = GetObject().GetComponent<AuditRTFight>();
            return fight ? fight->FindCloseTarget(role) : nullptr;
        }
    }
    return nullptr;
}

void SingleGameFightManager::StartFight() {
    // The receiver is found by this text, which the compiler does not check: renaming the method
    // in a fight component means changing it here as well.
    GetObject().SendMessage("StartGameFight");
}

void SingleGameFightManager::BeDefeated(int teamId) {
    GetObject().SendMessage("BeTeamDefeated", Value(teamId));
}

REFLECT(SingleGameFightManager, Component) {
    // The scene's settings are matched to the fields by these names, so a changed name no longer
    // meets its stored value.
    type.field("tables", &SingleGameFightManager::tables, Content)
        .field("sceneList", &SingleGameFightManager::sceneList, Content)
        .field("roleList", &SingleGameFightManager::roleList, Content)
        .field("rolePool", &SingleGameFightManager::rolePool, Content)
        .field("effectPool", &SingleGameFightManager::effectPool, Content)
        .field("flyItemPool", &SingleGameFightManager::flyItemPool, Content)
        .field("uiPool", &SingleGameFightManager::uiPool, Content)
        .field("enemyTeam", &SingleGameFightManager::enemyTeam, Content)
        .field("playerTeam", &SingleGameFightManager::playerTeam, Content)
        .method("StartFight", &SingleGameFightManager::StartFight, Content);
}

}  // namespace helvon::DrovicGame
