/*
 * Starts each fight of the endless chain and supplies the record that fights book in.
 * StartGameFight reads the player and the tables through Store, lets the rules choose an enemy,
 * and hands its row to the derived class's CreateOneFight.
 */
#include "games/audit/stage/AuditGameFight.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "games/audit/fight/FightBooking.h"
#include "games/audit/scene/AuditGameManager.h"

namespace helvon::DrovicGame {

PlayerStore& AuditGameFight::Store() const {
    // A store set through UseStore wins, so a fight can then run without the game manager.
    if (store_) return *store_;
    const Ref<AuditGameManager> game = AuditGameManager::Instance();
    if (!game) throw Error("a fight has no player record to book in");
    return game->Session().Store();
}

void AuditGameFight::StartGameFight() {
    const std::optional<EndlessEnemy> next = ChooseEndlessEnemy(Store().GetPlayer(), Store().Tables());
    if (!next) {
        Log::Warning("no enemy for the endless fight");
        return StopFight();
    }
    // Kept before the fight is built, because the derived classes book the result under curEnemyId
    // when it ends.
    curEnemyId = next->enemyId;
    CreateOneFight(*Store().Tables().GetEnemyConf(curEnemyId), next->addLevel);
}

REFLECT(AuditGameFight, Component) {
    type.field("playerRot", &AuditGameFight::playerRot, Content)
        .field("enemyRot", &AuditGameFight::enemyRot, Content)
        .method("StartGameFight", &AuditGameFight::StartGameFight, Content);
}

}  // namespace helvon::DrovicGame
