/*
 * Turns the service's answer, or failing that the device's clock, into a date string.
 * GetCurrentTime waits for the web request and hands its text to DateFromAnswer, which takes the
 * zone conversion and the device's time as arguments and so reads no clock itself.
 */
#include "games/brisko/cards/TimeManager.h"

#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Time.h"
#include "platform/Settings.h"

namespace helvon::brisko {
namespace {

constexpr const char* kDateFormat = "%Y-%m-%d";
constexpr const char* kServicePath = "/cgi-bin/gts/time5a.pr?a=1";

}  // namespace

std::string DateFromAnswer(const std::string& body, const std::function<DateTime(int64_t)>& localTime,
                           const DateTime& deviceNow) {
    const std::string_view rest = body.size() > 2 ? std::string_view(body).substr(2) : std::string_view{};
    double milliseconds = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), milliseconds);
    // The number must fill the whole rest, so "0=86400000" is read but a trailing space is not.
    // The bound keeps the cast to int64_t in range.
    const bool number = !rest.empty() && error == std::errc{} && end == rest.data() + rest.size() &&
                        std::isfinite(milliseconds) && std::abs(milliseconds) < 1e15;
    if (!number) return deviceNow.Format(kDateFormat);
    // The zone's offset at that instant, summer time included.
    return localTime(static_cast<int64_t>(milliseconds)).Format(kDateFormat);
}

std::string TimeManager::DeviceDate() const {
    return Time::Now().Format(kDateFormat);
}

Task TimeManager::GetCurrentTime(Callback callback) const {
    const std::shared_ptr<WebRequest> request = WebRequest::Get(Settings::Current().timeService + kServicePath);
    co_await Until([request] { return request->IsDone(); });
    callback(DateFromAnswer(Trim(request->Text()).empty() ? "" : request->Text(), &Time::LocalTime, Time::Now()));
}

// Unlike GetCurrentTime, this calls back before it returns.
void TimeManager::GetCurrentTimeInSystem(const Callback& callback) const {
    callback(DeviceDate());
}

}  // namespace helvon::brisko
