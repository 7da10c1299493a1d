/*
 * Holds the texts under which managers are registered and messages are sent, so that both sides of
 * a lookup share one spelling.
 */
#pragma once

namespace helvon {

// What the managers are registered as.
struct ManagerName {
    static constexpr const char* Lua = "LuaManager";
    static constexpr const char* Game = "GameManager";
    // The text is "TimeManager", unlike the class TimerManager; a lookup by literal has to use
    // this form.
    static constexpr const char* Timer = "TimeManager";
    static constexpr const char* Sound = "SoundManager";
    static constexpr const char* Panel = "PanelManager";
    static constexpr const char* Network = "NetworkManager";
    static constexpr const char* Resource = "ResourceManager";
    static constexpr const char* Thread = "ThreadManager";
    static constexpr const char* ObjectPool = "ObjectPoolManager";
    static constexpr const char* Config = "ConfigManager";
};

// The names of commands and notices.
struct NotiConst {
    static constexpr const char* INIT = "Init";
    static constexpr const char* START_UP = "StartUp";
    static constexpr const char* DISPATCH_MESSAGE = "DispatchMessage";
    // Views hear these four only while no command is registered under the same name, because the
    // controller prefers the command.
    static constexpr const char* UPDATE_MESSAGE = "UpdateMessage";
    static constexpr const char* UPDATE_EXTRACT = "UpdateExtract";
    static constexpr const char* UPDATE_DOWNLOAD = "UpdateDownload";
    static constexpr const char* UPDATE_PROGRESS = "UpdateProgress";
};

}  // namespace helvon
