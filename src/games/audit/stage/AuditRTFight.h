#pragma once

// The real-time endless fight on the fight service's object: one fight after another against the enemy list, in
// which every pet of both sides runs to the nearest enemy and strikes whenever its interval allows. "StartGameFight"
// starts the chain; a leader's fall, through "BeTeamDefeated", books the fight and starts the next at once. The
// rules' roster (RealTimeFight) says who stands where with what; the fighters play it out.

#include <map>

#include "engine/core/Event.h"
#include "games/audit/fight/RealTimeFight.h"
#include "games/audit/stage/AuditGameFight.h"
#include "games/audit/stage/AuditTBFight.h"
#include "games/audit/stage/FightStage.h"

namespace helvon::DrovicGame {

class AuditRTFight : public AuditGameFight {
public:
    static Ref<AuditRTFight> Instance();

    // Raised when a fight has been booked, before the next starts.
    static inline Event<const FightEndArgs&> onEndFight;

    // Ignored unless this fight's own leader of that team has fallen: a turn-based leader's fall reaches this
    // component too.
    void BeTeamDefeated(int team);
    void CreateOneFight(const SingleGameEnemyConf& enemy, int addLevel) override;
    void EndFight(bool playerWin);
    void StopFight() override;
    Ref<AuditFightRole> FindCloseTarget(const AuditFightRole& role);
    // Sideways, away from the living pets of its side that stand closer than a body's width, so that pets going
    // for one enemy spread about it instead of crowding into one file; 0 when none is that close.
    float Apart(const AuditFightRole& role) const;

    bool IsFighting() const { return !allTeam.empty(); }

    std::map<int, std::vector<Ref<AuditFightRole>>> allTeam;
    Vector3 playerPos{0, 0, -50};
    Vector3 enemyPos{0, 0, 50};
    // Widens the rows of pets across the field, for models broader than the rows' steps; 1 keeps the rules' places.
    float rowSpread = 1;

private:
    void OnCreate() override;
    void Sync();
    bool HasFallen(int team) const;

    static inline Ref<AuditRTFight> _instance;
    RealTimeFight fight_;
    FightStage stage_;
};

}  // namespace helvon::DrovicGame
