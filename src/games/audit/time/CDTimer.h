#pragma once

// A countdown of whole seconds on the timer service, one tick a second under its key: `RefreshFunc` hears n − 1,
// n − 2, ... 0 with the object and index it was started with, then `EndFunc` hears the index and the key is free.
// Each second is measured from the poll that fired the tick before, so n seconds run a little longer. The countdown
// lives as long as its pending tick.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace helvon::DrovicGame {

class CDTimer : public std::enable_shared_from_this<CDTimer> {
public:
    using Refresh = std::function<void(int secondsLeft, Ref<SceneObject> go, int index)>;
    using End = std::function<void(int index)>;

    void StartCDTimer(const std::string& timerKey, int seconds, Ref<SceneObject> go, int index, Refresh refreshFunc,
                      End endFunc);

    int CDSeconds = 0;
    Refresh RefreshFunc;
    End EndFunc;
    std::string TimerKey;
    Ref<SceneObject> Obj;
    int Index = 0;

private:
    void Tick();
    void WaitASecond();
};

}  // namespace helvon::DrovicGame
