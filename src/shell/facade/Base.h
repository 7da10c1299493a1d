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

// A component that reaches the managers. Each handle is empty while there is no such manager. Each is looked up
// once and kept until its manager is gone; the game manager is looked up every time. The getters are templates only
// so that a file need include no manager but those that it uses.
class Base : public Component {
protected:
    AppFacade& facade() const;

    template <class T = LuaManager>
    Ref<T> GetLuaManager() const {
        return Cached<T>(m_LuaMgr, ManagerName::Lua);
    }
    template <class T = ResourceManager>
    Ref<T> GetResManager() const {
        return Cached<T>(m_ResMgr, ManagerName::Resource);
    }
    template <class T = NetworkManager>
    Ref<T> GetNetManager() const {
        return Cached<T>(m_NetMgr, ManagerName::Network);
    }
    template <class T = SoundManager>
    Ref<T> GetSoundManager() const {
        return Cached<T>(m_SoundMgr, ManagerName::Sound);
    }
    template <class T = TimerManager>
    Ref<T> GetTimerManager() const {
        return Cached<T>(m_TimerMgr, ManagerName::Timer);
    }
    template <class T = ThreadManager>
    Ref<T> GetThreadManager() const {
        return Cached<T>(m_ThreadMgr, ManagerName::Thread);
    }
    template <class T = ObjectPoolManager>
    Ref<T> GetObjPoolManager() const {
        return Cached<T>(m_ObjectPoolMgr, ManagerName::ObjectPool);
    }
    template <class T = ConfigManager>
    Ref<T> GetConfigManager() const {
        return Cached<T>(m_ConfigMgr, ManagerName::Config);
    }
    template <class T = GameManager>
    Ref<T> GetGameMgr() const {
        return facade().GetManager<T>(ManagerName::Game);
    }

private:
    template <class T>
    Ref<T> Cached(Ref<Component>& cache, const char* name) const {
        if (!cache) cache = facade().GetManager<T>(name);
        return cache.As<T>();
    }

    // Caches, which the getters fill.
    mutable AppFacade* m_Facade = nullptr;
    mutable Ref<Component> m_LuaMgr;
    mutable Ref<Component> m_ResMgr;
    mutable Ref<Component> m_NetMgr;
    mutable Ref<Component> m_SoundMgr;
    mutable Ref<Component> m_TimerMgr;
    mutable Ref<Component> m_ThreadMgr;
    mutable Ref<Component> m_ObjectPoolMgr;
    mutable Ref<Component> m_ConfigMgr;
};

// What the facade keeps by name.
class Manager : public Base, public IManager {};

// The base of the behaviours that face Lua. It hears the facade's notices that it registers for.
class View : public Base, public IView {
public:
    ~View() override;

    void OnMessage(const IMessage&) override {}

protected:
    void RegisterMessage(const std::vector<std::string>& names);
    void RemoveMessage(const std::vector<std::string>& names);

private:
    bool isRegistered_ = false;
};

}  // namespace helvon
