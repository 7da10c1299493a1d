/*
 * Keeps timers in a map by key and polls them with a repeating call that begins when the component
 * starts. A timer is due once its own clock has moved on by `callTime`; it then leaves the map and
 * its callback runs.
 */
#include "games/audit/time/AuditTimerManager.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"

namespace helvon::DrovicGame {

void AuditTimerManager::OnCreate() {
    _mInstance = this;
}

void AuditTimerManager::OnDestroy() {
    // Another instance may have taken the place since; it must stay reachable.
    if (_mInstance.Get() == this) _mInstance = nullptr;
}

float AuditTimerManager::Now(bool effectByTimeScale) {
    return effectByTimeScale ? Time::GameTime() : Time::RealtimeSinceStartup();
}

void AuditTimerManager::StartTimer(float value) {
    interval = value;
    // Cancelled first, so that a second start does not leave two polls running.
    polling_.Cancel();
    polling_ = InvokeRepeating(0, value, [this] { Run(); });
}

void AuditTimerManager::StopTimer() {
    polling_.Cancel();
}

void AuditTimerManager::AddTimerEvent(const std::string& key, float fTime, std::function<void(int)> func, int index,
                                      bool effectByTimeScale) {
    if (mTimeMap.Contains(key)) {
        Log::Error("TimerManager.AddTimerEvent,重复订阅定时器，key:{}", key);
        return;
    }
    mTimeMap.Add(key, {.statrTime = Now(effectByTimeScale),
                       .effectByTimeScale = effectByTimeScale,
                       .callTime = fTime,
                       .func = std::move(func),
                       .isCall = false,
                       .Param = index});
    // Only a report: the fiftieth timer has been added by now and will run.
    if (mTimeMap.size() >= kCrowded) Log::Error("TimerManager,定时器超过50个！");
}

void AuditTimerManager::Run() {
    // Keys are gathered before anything is called, since a callback may add or remove timers and
    // so change the map during the walk.
    std::vector<std::string> due;
    for (const auto& [key, timer] : mTimeMap) {
        if (!timer.isCall && Now(timer.effectByTimeScale) - timer.statrTime >= timer.callTime) due.push_back(key);
    }
    for (const std::string& key : due) {
        AuditTimeInfo* pending = mTimeMap.Find(key);
        if (!pending) continue;  // An earlier callback removed it.
        AuditTimeInfo timer = std::move(*pending);
        // The key is free before the callback runs, so the callback can book its next timer under
        // it, as CDTimer does.
        mTimeMap.Erase(key);
        timer.isCall = true;
        if (timer.func) timer.func(timer.Param);
    }
}

REFLECT(AuditTimerManager, Component) {
    type.field("interval", &AuditTimerManager::interval, Content);
}

}  // namespace helvon::DrovicGame
