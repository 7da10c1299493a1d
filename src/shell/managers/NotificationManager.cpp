#include "shell/managers/NotificationManager.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "platform/LocalNotifications.h"

namespace helvon {
namespace {

constexpr int kCancelledIds = 10;
constexpr Color kBackground = {1, 68.0F / 255, 68.0F / 255, 1};

}  // namespace

void NotificationManager::SendNotification(int id, int64_t delay, const std::string& title,
                                           const std::string& message) {
    LocalNotifications::Current().Schedule({.id = id,
                                            .due = Time::UnixSeconds() + std::clamp<int64_t>(delay, 0, INT32_MAX),
                                            .title = title,
                                            .text = message,
                                            .background = kBackground,
                                            .sound = true,
                                            .vibrate = true,
                                            .lights = true,
                                            .largeIcon = "app_icon",
                                            .timing = NotificationTiming::Inexact});
}

void NotificationManager::CancelNotification() {
    for (int id = 0; id < kCancelledIds; ++id) LocalNotifications::Current().Cancel(id);
}

REFLECT(NotificationManager, Component) {
    type.method("SendNotification", &NotificationManager::SendNotification, Lua)
        .method("CancelNotification", &NotificationManager::CancelNotification, Lua);

    // The Lua game calls these for the sake of other platforms.
    type.method("CleanNotification", [] {}, Lua).method("NotificationMessage", [](const std::string&, double) {}, Lua);
}

}  // namespace helvon
