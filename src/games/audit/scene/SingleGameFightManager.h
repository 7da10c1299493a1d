#pragma once

// The fight service's scene object: it carries every balance list of the game, as the scene sets them, the fight
// backdrops and fighter models, and the four pools from which fighters, effects, shots and hit-point boards are taken
// and to which they go back.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/world/pool/SpawnPool.h"
#include "games/audit/config/AuditTables.h"

namespace helvon::DrovicGame {

class AuditEffect;
class AuditFightRole;
class AuditFlyItem;

class SingleGameFightManager : public Component {
public:
    static Ref<SingleGameFightManager> Instance() { return _instance; }

    // Hides every backdrop and shows one of them, chosen at random; none when there are none.
    Ref<SceneObject> CreateFightScene();
    // Taken from their pools, active, at that place; the effect raised by its template's own height.
    Ref<SceneObject> CreateUI(Transform& prefab);
    Ref<AuditEffect> CreateEffect(Transform& prefab, Vector3 position, Quaternion rotation);
    Ref<AuditFlyItem> CreateFlyItem(Transform& prefab, Vector3 position, Quaternion rotation);
    // Model `id` of the role list; an id outside it is logged and gives nothing.
    Ref<AuditFightRole> CreateRole(int id, Vector3 position, Quaternion rotation);
    // Each hides the object and gives it back to its pool.
    void RemoveUI(SceneObject& ui);
    void RemoveEffect(AuditEffect& effect);
    void RemoveFlyItem(AuditFlyItem& flyItem);
    void RemoveRole(AuditFightRole& role);
    // The fighter that `role` is to attack, as the fight of its type on this object names it; none when there is no
    // such fight or nobody to attack.
    Ref<AuditFightRole> FindTarget(const AuditFightRole& role) const;
    // Sent to the fight components on this object.
    void StartFight();
    void BeDefeated(int teamId);

    AuditTables tables;
    std::vector<Ref<SceneObject>> sceneList;
    std::vector<Ref<Transform>> roleList;
    Ref<SpawnPool> rolePool;
    Ref<SpawnPool> effectPool;
    Ref<SpawnPool> flyItemPool;
    Ref<SpawnPool> uiPool;
    int enemyTeam = 0;
    int playerTeam = 1;

private:
    void OnCreate() override { _instance = this; }
    static void GiveBack(const Ref<SpawnPool>& pool, SceneObject& object);

    static inline Ref<SingleGameFightManager> _instance;
};

}  // namespace helvon::DrovicGame
