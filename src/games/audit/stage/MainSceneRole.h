#pragma once

// A figure of the hub scene, and the hub function it stands for.

#include "engine/scene/Component.h"

namespace helvon::DrovicGame {

enum class RoleClickType { FightTotwer = 0, Mail, Equip, Shop, Activity, Backpack, Log, Recharge, Lineup, Task };

class MainSceneRole : public Component {
public:
    RoleClickType clickType = RoleClickType::FightTotwer;
};

}  // namespace helvon::DrovicGame
