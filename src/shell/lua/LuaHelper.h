#pragma once

#include "script/LuaFunction.h"
#include "shell/facade/Base.h"

namespace helvon {

class PanelManager;

// The managers, for the Lua game and for code that is no Base. Each handle is empty while there is no such manager.
// The getters are templates only so that a file need include no manager but those that it uses.
struct LuaHelper {
    template <class T = GameManager>
    static Ref<T> GetGameManager() {
        return Find<T>(ManagerName::Game);
    }
    template <class T = PanelManager>
    static Ref<T> GetPanelManager() {
        return Find<T>(ManagerName::Panel);
    }
    template <class T = ResourceManager>
    static Ref<T> GetResManager() {
        return Find<T>(ManagerName::Resource);
    }
    template <class T = ConfigManager>
    static Ref<T> GetConfigManager() {
        return Find<T>(ManagerName::Config);
    }
    template <class T = NetworkManager>
    static Ref<T> GetNetManager() {
        return Find<T>(ManagerName::Network);
    }
    template <class T = SoundManager>
    static Ref<T> GetSoundManager() {
        return Find<T>(ManagerName::Sound);
    }
    template <class T = TimerManager>
    static Ref<T> GetTimerManager() {
        return Find<T>(ManagerName::Timer);
    }
    template <class T = ThreadManager>
    static Ref<T> GetThreadManager() {
        return Find<T>(ManagerName::Thread);
    }

    // By its name, with or without its namespace ("Helvon.Util"). Null when there is no such class.
    static const Type* GetType(std::string_view className);

    static void OnCallLuaFunc(const std::string& data, const LuaFunction& function);
    static void OnJsonCallFunc(const std::string& data, const LuaFunction& function);

private:
    template <class T>
    static Ref<T> Find(const char* name) {
        return AppFacade::Instance().GetManager<T>(name);
    }
};

}  // namespace helvon
