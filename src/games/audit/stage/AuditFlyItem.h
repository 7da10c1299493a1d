#pragma once

// The shot of a ranged fighter: its visible effect flies level toward the target and, near it, hits the target if the
// shooter still lives. Either way the end callback runs and the shot goes back to the fight service.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "games/audit/sound/AuditSoundManager.h"

namespace helvon::DrovicGame {

class AuditEffect;
class AuditFightRole;

class AuditFlyItem : public Component {
public:
    static constexpr float kHitDistance = 3;

    void Init(Ref<AuditFightRole> att, Ref<AuditFightRole> target, MyDamageType type, int damage,
              std::function<void()> callback);
    void Stop();

    float speed = 100;
    Ref<Transform> effectPrefab;
    Ref<AuditFightRole> attacker;
    Ref<AuditFightRole> attackTarget;
    Ref<AuditEffect> effect;
    MyDamageType damageType = MyDamageType::magic;
    int damageValue = 0;
    std::function<void()> attackEndCallback;

private:
    void OnUpdate() override;
};

}  // namespace helvon::DrovicGame
