#pragma once

// What day it is, as "yyyy-MM-dd" in the device's time zone: from the time service, or from the device's clock when
// the service gives no usable answer. Every request asks anew.

#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"

namespace helvon::brisko {

// The service's answer: two characters to skip, then milliseconds since 1970 UTC. An empty answer, or one that is not
// a number, gives the device's date.
std::string DateFromAnswer(const std::string& body, const std::function<DateTime(int64_t)>& localTime,
                           const DateTime& deviceNow);

class TimeManager {
public:
    using Callback = std::function<void(const std::string& date)>;

    // A sequence for the caller to start on its own component; the callback comes in a later frame.
    Task GetCurrentTime(Callback callback) const;
    void GetCurrentTimeInSystem(const Callback& callback) const;
    std::string DeviceDate() const;
};

}  // namespace helvon::brisko
