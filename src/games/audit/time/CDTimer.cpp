/*
 * Counts down by booking a one-second timer again after each tick, until none are left. The
 * pending timer holds a shared pointer to the countdown, so the object must itself be owned by one
 * when it starts.
 */
#include "games/audit/time/CDTimer.h"

#include "games/audit/time/AuditTimerManager.h"

namespace helvon::DrovicGame {

void CDTimer::StartCDTimer(const std::string& timerKey, int seconds, Ref<SceneObject> go, int index,
                           Refresh refreshFunc, End endFunc) {
    TimerKey = timerKey;
    CDSeconds = seconds;
    Obj = go;
    Index = index;
    RefreshFunc = std::move(refreshFunc);
    EndFunc = std::move(endFunc);
    WaitASecond();
}

void CDTimer::WaitASecond() {
    const Ref<AuditTimerManager> timers = AuditTimerManager::Instance();
    if (!timers) return;
    timers->AddTimerEvent(TimerKey, 1, [self = shared_from_this()](int) { self->Tick(); });
}

void CDTimer::Tick() {
    --CDSeconds;
    if (RefreshFunc) RefreshFunc(CDSeconds, Obj, Index);
    // The next second is booked under the same key, which the timer service freed before this
    // call.
    if (CDSeconds > 0) return WaitASecond();
    if (EndFunc) EndFunc(Index);
    if (const Ref<AuditTimerManager> timers = AuditTimerManager::Instance()) timers->RemoveTimerEvent(TimerKey);
}

}  // namespace helvon::DrovicGame
