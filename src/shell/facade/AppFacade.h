#pragma once

// The client's facade. It lives as long as the world.

#include "engine/scene/World.h"
#include "shell/facade/Facade.h"

namespace helvon {

class AppFacade final : public Facade, public Service {
public:
    static AppFacade& Instance() { return World::Current().Get<AppFacade>(); }

    AppFacade() { AppFacade::InitFramework(); }

    // Registers "StartUp" and "Init" as well.
    void InitFramework() override;

    // Each of these does its work once: Init makes the managers, StartUp the content updater.
    void Init();
    void StartUp();
};

}  // namespace helvon
