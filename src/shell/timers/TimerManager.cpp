#include "shell/timers/TimerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "shell/config/AppConst.h"

namespace helvon {
namespace {

constexpr size_t kTooManyTimers = 50;
constexpr float kCountdownStep = 0.02F;

float Now(bool effectByTimeScale) {
    return effectByTimeScale ? Time::GameTime() : Time::RealtimeSinceStartup();
}

// Visits the entries that are there now, each if it is still there at its turn.
template <class Entry, class Visit>
void ForEachPresent(const OrderedMap<std::string, std::shared_ptr<Entry>>& entries, Visit visit) {
    for (const auto& [key, entry] : std::vector(entries.begin(), entries.end())) {
        const auto* present = entries.Find(key);
        if (present && *present == entry) visit(key, *entry);
    }
}

template <class Entry>
bool AddTimer(OrderedMap<std::string, std::shared_ptr<Entry>>& entries, const std::string& key, Entry entry) {
    if (entries.Add(key, std::make_shared<Entry>(std::move(entry)))) return true;
    Log::Error("TimerManager.AddTimerEvent,重复订阅定时器，key:{}", key);
    return false;
}

}  // namespace

void TimerManager::OnStart() {
    StartTimer(AppConst::TimerInterval);
}

void TimerManager::StartTimer(float interval) {
    interval_ = interval;
    oneShotPasses_.push_back(InvokeRepeating(0, interval, [this] { RunOneShots(); }));
    InvokeRepeating(0, interval, [this] { RunCountdowns(); });
}

void TimerManager::StopTimer() {
    for (const CallHandle& pass : std::exchange(oneShotPasses_, {})) pass.Cancel();
}

void TimerManager::Close() {
    oneShots_.Clear();
    countdowns_.Clear();
    updates_.Clear();
}

void TimerManager::AddTimerEvent(const std::string& key, float seconds, LuaFunction function, LuaTable parameters,
                                 bool effectByTimeScale) {
    OneShot timer{Now(effectByTimeScale), seconds, effectByTimeScale, std::move(function), std::move(parameters)};
    if (AddTimer(oneShots_, key, std::move(timer)) && oneShots_.size() >= kTooManyTimers) {
        Log::Error("TimerManager,定时器超过50个！");
    }
}

void TimerManager::AddLerpTimerEvent(const std::string& key, float seconds, LuaFunction function, LuaFunction end,
                                     bool /*effectByTimeScale*/) {
    AddTimer(countdowns_, key, Countdown{seconds, std::move(function), std::move(end)});
}

void TimerManager::AddUpdateFunc(const std::string& key, LuaFunction function) {
    updates_.Add(key, std::make_shared<LuaFunction>(std::move(function)));
}

void TimerManager::RemoveUpdateFuncGroup(const std::string& name) {
    for (const std::string& key : updates_.Keys()) {
        if (Contains(key, name)) updates_.Erase(key);
    }
}

void TimerManager::OnUpdate() {
    ForEachPresent(updates_, [](const std::string&, const LuaFunction& function) { function.Call(); });
}

void TimerManager::RunOneShots() {
    ForEachPresent(oneShots_, [this](const std::string& key, const OneShot& timer) {
        if (!(timer.delay <= Now(timer.effectByTimeScale) - timer.startTime)) return;
        oneShots_.Erase(key);
        try {
            timer.function.Call(timer.parameters);
        } catch (const Error& error) {
            Log::Error("定时器报错:{}|err:{}", key, error.what());
        }
    });
}

void TimerManager::RunCountdowns() {
    ForEachPresent(countdowns_, [](const std::string& key, Countdown& countdown) {
        if (!countdown.isRunning) return;
        countdown.secondsLeft -= kCountdownStep;
        // Before the call, so that a function which raises an error cannot keep its countdown alive for ever.
        countdown.isRunning = countdown.secondsLeft > 0;
        countdown.function.Call(countdown.secondsLeft, key);
    });
    ForEachPresent(countdowns_, [this](const std::string& key, const Countdown& countdown) {
        if (countdown.isRunning) return;
        countdowns_.Erase(key);
        countdown.end.Call(key);
    });
}

REFLECT(TimerManager, Manager) {
    type.exported("Helvon")
        .field("Interval", &TimerManager::interval_, Lua)
        .method("StartTimer", &TimerManager::StartTimer, Lua)
        .method("StopTimer", &TimerManager::StopTimer, Lua)
        .method("Close", &TimerManager::Close, Lua)
        .method("AddTimerEvent", &TimerManager::AddTimerEvent, Lua)
        .method("RemoveTimerEvent", &TimerManager::RemoveTimerEvent, Lua)
        .method("AddLerpTimerEvent", &TimerManager::AddLerpTimerEvent, Lua)
        .method("RemoveLerpTimerEvent", &TimerManager::RemoveLerpTimerEvent, Lua)
        .method("AddUpdateFunc", &TimerManager::AddUpdateFunc, Lua)
        .method("RemoveUpdateFunc", &TimerManager::RemoveUpdateFunc, Lua)
        .method("RemoveUpdateFuncGroup", &TimerManager::RemoveUpdateFuncGroup, Lua);
}

}  // namespace helvon
