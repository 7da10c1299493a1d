#pragma once

// A pooled visual effect: it plays its particles while it is shown and gives itself back to the fight service when
// its lifetime is over.

#include "engine/scene/Component.h"
#include "engine/world/particles/ParticleSystem.h"

namespace helvon::DrovicGame {

class AuditEffect : public Component {
public:
    // Gives the effect back to the fight service.
    void Stop();

    bool autoDestory = true;
    float mDelTime = 1;
    float endTime = 0;
    Ref<ParticleSystem> ps;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
};

}  // namespace helvon::DrovicGame
