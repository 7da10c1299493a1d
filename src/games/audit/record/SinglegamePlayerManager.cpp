/*
 * Registers the scene's player manager and finds the session's store through the game manager on
 * the same object, throwing when there is none.
 */
#include "games/audit/record/SinglegamePlayerManager.h"

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "games/audit/scene/AuditGameManager.h"

namespace helvon::DrovicGame {

void SinglegamePlayerManager::OnDestroy() {
    // Clears the pointer only if it still names this component, so a successor that has already
    // registered stays.
    if (_instance.Get() == this) _instance = nullptr;
}

PlayerStore& SinglegamePlayerManager::Store() const {
    const Ref<AuditGameManager> game = GetComponent<AuditGameManager>();
    if (!game) throw Error("the player store needs the audit game's manager beside it");
    return game->Session().Store();
}

REFLECT(SinglegamePlayerManager, Component) {}

}  // namespace helvon::DrovicGame
