#pragma once

// A fighter model in a fight: a leader of a side or a pet. Every frame a living pet runs the state machine of its
// fight's type. In a real-time fight it runs to the target that the fight service names and strikes whenever its
// interval allows; in a turn-based fight it acts only while it has the turn: a melee pet runs to its target, strikes
// and runs home, an archer shoots from home. The fighter shows what it does: it plays its clips, makes its swing, cast
// and hurt effects and sounds, sends its shot, keeps its hit-point board and falls when it dies. Leaders never act.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/world/animation/Animation.h"
#include "games/audit/sound/AuditSoundManager.h"

namespace helvon::DrovicGame {

enum class SingleGameFightType { RTGame = 0, TBGame };

class AuditFightRole : public Component {
public:
    enum class TBRoleState { Null = 0, CloseTarget, Attack, Back };

    // Turn-based fighters run to their target and home at this speed, whatever their own.
    static constexpr float kTBRunSpeed = 100;

    // The rotation turned half a turn about the vertical axis, as effects of a fighter face.
    static Quaternion HalfTurn(Quaternion rotation);

    // A pet. It is no leader, whatever the model served as before. Its first attack may come at once.
    void Born(int team, int hp, int att, float speed, float interval, bool isArcher, float distance);
    void BossBorn(int team, int hp);
    // Ignored once dead. Hit points go no lower than 0; the fighter dies there.
    void Damage(int value, MyDamageType type);
    // Gives the fighter the turn; `callback` runs when the turn ends, at once when there is nobody to strike.
    void StartTBAttack(std::function<void()> callback);
    void TBTurnEnd();
    // Starts an attack on the target when the fight type allows one now: the swing or the cast, and `attackDelay`
    // seconds on the blow or the shot.
    void Attack();
    void Dead();
    // Plays the clip of that name, fading from the last; a name the model lacks is passed over.
    void PlayAnimate(const std::string& animate);
    void InitHpBoard();
    void UpdateHpBoard();
    // Has the turn-based fight sum up this fighter's side again.
    void SendRoleHPChanged();

    bool IsDead() const { return currentHp == 0; }
    bool IsBoss() const { return boss; }
    int GetTeam() const { return teamId; }
    Vector3 GetBornPos() const { return bornPos; }
    bool CanAttack() const;
    int CurrentHp() const { return currentHp; }
    int MaxHp() const { return maxHp; }

    int teamId = 0;
    int currentHp = 0;
    int maxHp = 0;
    float moveSpeed = 0;
    int attack = 0;
    float attackInterval = 0;
    float attackDistance = 0;
    float nextAttackTime = 0;
    bool archer = false;
    float attackDelay = 0.5F;
    bool boss = false;
    float stayTime = 0;
    float attackDuration = 1;
    float attackEffectShowDuration = 0.2F;
    std::string animRun = "run";
    std::string animAttack = "attack";
    std::string animStand = "stand";
    std::string animSkill = "skill01";
    std::string animHit = "hit";
    std::string animDie = "die";
    Ref<AuditFightRole> target;
    Ref<Animation> anim;
    Ref<SceneObject> hpBoard;
    Ref<Transform> playerHpBoard;
    Ref<Transform> enemyHpBoard;
    Vector3 bornPos;
    Ref<Transform> attackEffect;
    Ref<Transform> skillEffect;
    Ref<Transform> physicsHurtEffect;
    Ref<Transform> magicHurtEffect;
    Ref<Transform> skillFlyItem;
    Ref<Transform> headUI;
    SingleGameFightType fightType = SingleGameFightType::TBGame;
    std::function<void()> attackCallback;
    bool inTurn = false;
    bool tbCanAttack = false;
    TBRoleState tbState = TBRoleState::Null;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void RealTimeStep();
    void TurnStep();
    // Moves toward `to` on the ground, facing the way, by at most `speed` × the frame; says whether it got there.
    bool RunToward(Vector3 to, float speed);
    void Face(Vector3 point);
    Task ShowSwing();
    Task Strike(Ref<AuditFightRole> struck);
    Task Fall();

    std::string playing_;
};

}  // namespace helvon::DrovicGame
