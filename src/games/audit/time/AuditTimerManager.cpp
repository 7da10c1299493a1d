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
    if (_mInstance.Get() == this) _mInstance = nullptr;
}

float AuditTimerManager::Now(bool effectByTimeScale) {
    return effectByTimeScale ? Time::GameTime() : Time::RealtimeSinceStartup();
}

void AuditTimerManager::StartTimer(float value) {
    interval = value;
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
    if (mTimeMap.size() >= kCrowded) Log::Error("TimerManager,定时器超过50个！");
}

void AuditTimerManager::Run() {
    std::vector<std::string> due;
    for (const auto& [key, timer] : mTimeMap) {
        if (!timer.isCall && Now(timer.effectByTimeScale) - timer.statrTime >= timer.callTime) due.push_back(key);
    }
    for (const std::string& key : due) {
        AuditTimeInfo* pending = mTimeMap.Find(key);
        if (!pending) continue;  // An earlier callback removed it.
        AuditTimeInfo timer = std::move(*pending);
        mTimeMap.Erase(key);
        timer.isCall = true;
        if (timer.func) timer.func(timer.Param);
    }
}

void StartCDTimer(const std::string& timerKey, int seconds, std::function<void(int)> refresh,
                  std::function<void()> end) {
    struct Countdown {
        std::string key;
        int CDSeconds;
        std::function<void(int)> refresh;
        std::function<void()> end;
    };
    auto countdown = std::make_shared<Countdown>(Countdown{timerKey, seconds, std::move(refresh), std::move(end)});
    auto tick = std::make_shared<std::function<void(int)>>();
    *tick = [countdown, weakTick = std::weak_ptr(tick)](int) {
        --countdown->CDSeconds;
        if (countdown->refresh) countdown->refresh(countdown->CDSeconds);
        const Ref<AuditTimerManager> timers = AuditTimerManager::Instance();
        if (countdown->CDSeconds <= 0) {
            if (countdown->end) countdown->end();
            if (timers) timers->RemoveTimerEvent(countdown->key);
        } else if (const auto next = weakTick.lock(); next && timers) {
            timers->AddTimerEvent(countdown->key, 1, [next](int index) { (*next)(index); });
        }
    };
    if (const Ref<AuditTimerManager> timers = AuditTimerManager::Instance()) {
        timers->AddTimerEvent(timerKey, 1, [tick](int index) { (*tick)(index); });
    }
}

std::string TimeTransformUpdate(int sec) {
    const auto twoDigits = [](int number) {
        return number > 9 ? std::to_string(number) : "0" + std::to_string(number);
    };
    return twoDigits(sec / 60) + ":" + twoDigits(sec % 60);
}

REFLECT(AuditTimerManager, Component) {
    type.field("interval", &AuditTimerManager::interval, Content);
}

}  // namespace helvon::DrovicGame
