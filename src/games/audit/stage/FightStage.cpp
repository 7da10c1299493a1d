/*
 * Takes the fighter models and the backdrop for one fight from the fight service and returns them.
 * Open closes whatever was left before, Add records each model in roles, and GiveBack releases the
 * recorded ones.
 */
#include "games/audit/stage/FightStage.h"

#include <cmath>

#include "games/audit/scene/SingleGameFightManager.h"

namespace helvon::DrovicGame {

Quaternion FightStage::Facing(Vector3 direction) {
    direction.y = 0;
    // A direction with almost no length on the ground has no heading, so the default rotation is
    // returned.
    if (direction.SqrMagnitude() < 1e-6F) return {};
    constexpr float kDegrees = 57.29578F;
    // Both parts are negated because the models face -z: direction (0, 0, -1) gives no turn, and
    // (-1, 0, 0) gives 90 degrees.
    return Quaternion::Euler({0, std::atan2(-direction.x, -direction.z) * kDegrees, 0});
}

void FightStage::Open() {
    Close();
    if (const Ref<SingleGameFightManager> service = SingleGameFightManager::Instance()) {
        backdrop = service->CreateFightScene();
    }
}

Ref<AuditFightRole> FightStage::Add(int roleId, Vector3 position, Quaternion rotation, SingleGameFightType type) {
    const Ref<SingleGameFightManager> service = SingleGameFightManager::Instance();
    if (!service) return nullptr;
    const Ref<AuditFightRole> role = service->CreateRole(roleId, position, rotation);
    if (!role) return nullptr;
    role->fightType = type;
    // Only models that were created are recorded, so an index here need not match the rules'
    // roster.
    roles.push_back(role);
    return role;
}

void FightStage::GiveBack() {
    const Ref<SingleGameFightManager> service = SingleGameFightManager::Instance();
    for (const Ref<AuditFightRole>& role : roles) {
        if (!role) continue;
        // A shot still flying must not end a turn of the next fight.
        role->inTurn = false;
        role->attackCallback = nullptr;
        role->target = nullptr;
        if (service) service->RemoveRole(*role);
    }
    roles.clear();
}

void FightStage::Close() {
    GiveBack();
    if (backdrop) backdrop->SetActive(false);
    backdrop = nullptr;
}

}  // namespace helvon::DrovicGame
