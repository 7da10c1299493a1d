#pragma once

// The fight service's scene object: it carries every balance list of the game, as the scene sets them.

#include "engine/scene/Component.h"
#include "games/audit/config/AuditTables.h"

namespace helvon::DrovicGame {

class SingleGameFightManager : public Component {
public:
    static Ref<SingleGameFightManager> Instance() { return _instance; }

    AuditTables tables;

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<SingleGameFightManager> _instance;
};

}  // namespace helvon::DrovicGame
