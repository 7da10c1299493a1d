#pragma once

// A fighter model in a fight: a leader of a side or a pet. The fight's rules (TurnFight, RealTimeFight) decide who
// strikes whom and for how much; the fighter shows it: it plays its clips, makes its swing, cast and hurt effects and
// sounds, sends its shot, keeps its hit-point board and hides when it dies.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/world/animation/Animation.h"
#include "games/audit/sound/AuditSoundManager.h"

namespace helvon::DrovicGame {

class AuditFightRole : public Component {
public:
    // The rotation turned half a turn about the vertical axis, as effects of a fighter face.
    static Quaternion HalfTurn(Quaternion rotation);

    // A pet. It is no leader, whatever the model served as before.
    void Born(int team, int hp, bool isArcher);
    void BossBorn(int team, int hp);
    // Ignored once dead. Hit points go no lower than 0; the fighter dies there.
    void Damage(int value, MyDamageType type);
    // Starts an attack on the target: the swing or the cast, and for an archer the shot, which lands `attackDelay`
    // seconds on. `damage` is dealt by the shot when it is not 0; `shotEnd` runs when it stops.
    void Attack(Ref<AuditFightRole> target, int damage = 0, std::function<void()> shotEnd = nullptr);
    void Dead();
    // Plays the clip of that name, fading from the last; a name the model lacks is passed over.
    void PlayAnimate(const std::string& animate);
    void InitHpBoard();
    void UpdateHpBoard();

    bool IsDead() const { return currentHp == 0; }
    bool IsBoss() const { return boss; }
    int GetTeam() const { return teamId; }
    Vector3 GetBornPos() const { return bornPos; }

    int teamId = 0;
    int currentHp = 0;
    int maxHp = 0;
    bool archer = false;
    float attackDelay = 0.5F;
    bool boss = false;
    float attackEffectShowDuration = 0.2F;
    std::string animRun = "run";
    std::string animAttack = "attack";
    std::string animStand = "stand";
    std::string animSkill = "skill01";
    std::string animHit = "hit";
    std::string animDie = "die";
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

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task ShowSwing();
    Task Shoot(Ref<AuditFightRole> target, int damage, std::function<void()> shotEnd);
    Task Fall();

    std::string playing_;
};

}  // namespace helvon::DrovicGame
