#pragma once

// The Lua game's timers, each under a key: one-shot timers, countdowns, and functions that run every frame. Any
// callback may add and remove any of them. One that is removed before its turn is not called, and one that is added
// waits for the next pass.

#include "engine/core/OrderedMap.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"
#include "shell/facade/Base.h"

namespace helvon {

class TimerManager : public Manager {
public:
    // Starts the passes of the one-shot timers and of the countdowns, beside any that run already.
    void StartTimer(float interval);
    // Stops the one-shot timers only.
    void StopTimer();
    // Forgets all timers and functions; the passes go on.
    void Close();

    // Calls function(parameters) once. The key is free again before that call.
    void AddTimerEvent(const std::string& key, float seconds, LuaFunction function, LuaTable parameters,
                       bool effectByTimeScale);
    void RemoveTimerEvent(const std::string& key) { oneShots_.Erase(key); }

    // Calls function(secondsLeft, key) in every pass, and end(key) when the time has run out. A pass counts as 0.02
    // seconds, whatever the clocks say.
    void AddLerpTimerEvent(const std::string& key, float seconds, LuaFunction function, LuaFunction end,
                           bool effectByTimeScale);
    void RemoveLerpTimerEvent(const std::string& key) { countdowns_.Erase(key); }

    // A key that is taken keeps its function.
    void AddUpdateFunc(const std::string& key, LuaFunction function);
    void RemoveUpdateFunc(const std::string& key) { updates_.Erase(key); }
    // Removes every function whose key holds `name`.
    void RemoveUpdateFuncGroup(const std::string& name);

protected:
    void OnStart() override;

private:
    REFLECTED(TimerManager);

    struct OneShot {
        float startTime;
        float delay;
        bool effectByTimeScale;
        LuaFunction function;
        LuaTable parameters;
    };
    struct Countdown {
        float secondsLeft;
        LuaFunction function;
        LuaFunction end;
        bool isRunning = true;
    };
    // By pointer, so that a pass can tell an entry from a later one under the same key.
    template <class Entry>
    using Entries = OrderedMap<std::string, std::shared_ptr<Entry>>;

    void OnUpdate() override;
    void RunOneShots();
    void RunCountdowns();

    float interval_ = 0;
    std::vector<CallHandle> oneShotPasses_;
    Entries<OneShot> oneShots_;
    Entries<Countdown> countdowns_;
    Entries<LuaFunction> updates_;
};

}  // namespace helvon
