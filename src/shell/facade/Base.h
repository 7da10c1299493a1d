#pragma once

#include "engine/scene/Component.h"
#include "shell/facade/AppFacade.h"

namespace helvon {

class ConfigManager;
class GameManager;
class LuaManager;
class NetworkManager;
class ObjectPoolManager;
class ResourceManager;
class SoundManager;
class ThreadManager;
class TimerManager;

// A component that reaches the managers. Each handle is empty while there is no such manager. The getters are
// templates only so that a file need include no manager but those that it uses.
class Base : public Component {
protected:
    static AppFacade& Facade() { return AppFacade::Instance(); }

    template <class T = LuaManager>
    static Ref<T> GetLuaManager() {
        return Facade().GetManager<T>(ManagerName::Lua);
    }
    template <class T = ResourceManager>
    static Ref<T> GetResManager() {
        return Facade().GetManager<T>(ManagerName::Resource);
    }
    template <class T = NetworkManager>
    static Ref<T> GetNetManager() {
        return Facade().GetManager<T>(ManagerName::Network);
    }
    template <class T = SoundManager>
    static Ref<T> GetSoundManager() {
        return Facade().GetManager<T>(ManagerName::Sound);
    }
    template <class T = TimerManager>
    static Ref<T> GetTimerManager() {
        return Facade().GetManager<T>(ManagerName::Timer);
    }
    template <class T = ThreadManager>
    static Ref<T> GetThreadManager() {
        return Facade().GetManager<T>(ManagerName::Thread);
    }
    template <class T = ObjectPoolManager>
    static Ref<T> GetObjPoolManager() {
        return Facade().GetManager<T>(ManagerName::ObjectPool);
    }
    template <class T = ConfigManager>
    static Ref<T> GetConfigManager() {
        return Facade().GetManager<T>(ManagerName::Config);
    }
    template <class T = GameManager>
    static Ref<T> GetGameMgr() {
        return Facade().GetManager<T>(ManagerName::Game);
    }
};

// What the facade keeps by name.
class Manager : public Base {};

// The base of the behaviours that face Lua. It hears the facade's notices that it registers for.
class View : public Base, public IView {
public:
    ~View() override;

    void OnMessage(const Message&) override {}

protected:
    void RegisterMessage(const std::vector<std::string>& names);
    void RemoveMessage(const std::vector<std::string>& names);

private:
    bool isRegistered_ = false;
};

}  // namespace helvon
