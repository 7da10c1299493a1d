#pragma once

// What the two fights on the fight service's object share: the record they book in, and the endless chain's choice
// of the next enemy, which "StartGameFight" builds a fight against.

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "games/audit/config/AuditTables.h"

namespace helvon::DrovicGame {

class PlayerStore;

class AuditGameFight : public Component {
public:
    // The next fight of the endless chain: the enemy after the last one beaten, stronger for each pass through the
    // list. With no enemy the fight stops.
    void StartGameFight();
    virtual void CreateOneFight(const SingleGameEnemyConf& enemy, int addLevel) = 0;
    // Leaves the fight that runs, unbooked, and its backdrop.
    virtual void StopFight() = 0;
    // The store whose record the fights book in; the game's own unless set.
    void UseStore(PlayerStore* store) { store_ = store; }

    int curEnemyId = 0;
    int curAddLevel = 0;
    // How each side stands. The models face -z: the player's side, below, turns half a turn to face the enemy.
    Quaternion playerRot{0, 1, 0, 0};
    Quaternion enemyRot;

protected:
    PlayerStore& Store() const;

    // The fight of that class on the fight service's object, kept in `cached`.
    template <class T>
    static Ref<T> OnService(Ref<T>& cached);

private:
    PlayerStore* store_ = nullptr;
};

}  // namespace helvon::DrovicGame

#include "games/audit/scene/SingleGameFightManager.h"

namespace helvon::DrovicGame {

template <class T>
Ref<T> AuditGameFight::OnService(Ref<T>& cached) {
    if (!cached) {
        if (const Ref<SingleGameFightManager> service = SingleGameFightManager::Instance()) {
            cached = service->GetComponent<T>();
        }
    }
    return cached;
}

}  // namespace helvon::DrovicGame
