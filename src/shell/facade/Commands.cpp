/*
 * Builds the managers in two steps: InitCommand makes the general ones and StartUpCommand adds the
 * game manager. Both leave the work to the facade, which keeps a manager already registered under
 * a name.
 */
#include "shell/facade/Commands.h"

#include "resources/ResourceManager.h"
#include "resources/panels/PanelManager.h"
#include "resources/sound/SoundManager.h"
#include "shell/facade/AppFacade.h"
#include "shell/facade/AppView.h"
#include "shell/lua/LuaManager.h"
#include "shell/managers/ConfigManager.h"
#include "shell/managers/ObjectPoolManager.h"
#include "shell/managers/ThreadManager.h"
#include "shell/network/NetworkManager.h"
#include "shell/network/SocketCommand.h"
#include "shell/timers/TimerManager.h"
#include "shell/util/Util.h"
#include "updater/GameManager.h"

namespace helvon {

void InitCommand::Execute(const IMessage&) {
    // A failed check leaves no manager behind, yet it is a normal return, so AppFacade::Init still
    // removes the command afterwards.
    if (!Util::CheckEnvironment()) return;
    if (const Ref<SceneObject> generator = SceneObject::Find("GlobalGenerator")) generator->AddComponent<AppView>();

    // The order is fixed: Lua, Panel, Sound, Timer, Network, Resource, Thread, ObjectPool, Config.
    AppFacade& facade = AppFacade::Instance();
    facade.RegisterCommand<SocketCommand>(NotiConst::DISPATCH_MESSAGE);
    // A manager can be found by name only after its OnCreate has run. During its own OnCreate,
    // SoundManager can thus look up "LuaManager", but gets an empty handle for "TimeManager",
    // which is added one line later.
    facade.AddManager<LuaManager>(ManagerName::Lua);
    facade.AddManager<PanelManager>(ManagerName::Panel);
    facade.AddManager<SoundManager>(ManagerName::Sound);
    facade.AddManager<TimerManager>(ManagerName::Timer);
    facade.AddManager<NetworkManager>(ManagerName::Network);
    facade.AddManager<ResourceManager>(ManagerName::Resource);
    facade.AddManager<ThreadManager>(ManagerName::Thread);
    facade.AddManager<ObjectPoolManager>(ManagerName::ObjectPool);
    facade.AddManager<ConfigManager>(ManagerName::Config);
}

void StartUpCommand::Execute(const IMessage&) {
    if (!Util::CheckEnvironment()) return;
    AppFacade::Instance().AddManager<GameManager>(ManagerName::Game);
}

}  // namespace helvon
