#pragma once

// The game's keyed one-shot timers: short tips, the level-up effect and the countdowns of the idle works. It looks
// at them every `interval` seconds and calls each due one once. A key names at most one pending timer.

#include <functional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace helvon::DrovicGame {

struct AuditTimeInfo {
    float statrTime = 0;
    bool effectByTimeScale = false;  // The game clock, else real time.
    float callTime = 0;
    std::function<void(int)> func;
    bool isCall = false;
    int Param = 0;
};

class AuditTimerManager : public Component {
public:
    static constexpr int kCrowded = 50;

    static Ref<AuditTimerManager> Instance() { return _mInstance; }

    void StartTimer(float value);
    void StopTimer();
    // A key that is pending keeps its timer and the new one is refused.
    void AddTimerEvent(const std::string& key, float fTime, std::function<void(int)> func, int index = 0,
                       bool effectByTimeScale = false);
    void RemoveTimerEvent(const std::string& key) { mTimeMap.Erase(key); }
    bool HasTimer(const std::string& key) const { return mTimeMap.Find(key) != nullptr; }
    void Run();

    float interval = 0.02F;

private:
    void OnCreate() override;
    void OnStart() override { StartTimer(interval); }
    void OnDestroy() override;

    static float Now(bool effectByTimeScale);

    static inline Ref<AuditTimerManager> _mInstance;
    OrderedMap<std::string, AuditTimeInfo> mTimeMap;
    CallHandle polling_;
};

}  // namespace helvon::DrovicGame
