#pragma once

// Notifications that wait for their time. They are kept in <home>/notifications.json, and shown on the desktop when
// they fall due; one that falls due while the app is closed is shown at its next start. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/World.h"

namespace helvon {

enum class NotificationTiming { Inexact, Exact };

struct LocalNotification {
    int id = 0;
    int64_t due = 0;  // Seconds since 1970, UTC.
    std::string title;
    std::string text;
    Color background;
    bool sound = false;
    bool vibrate = false;
    bool lights = false;
    std::string largeIcon;
    NotificationTiming timing = NotificationTiming::Inexact;
};

class LocalNotifications : public Service {
public:
    static LocalNotifications& Current() { return World::Current().Get<LocalNotifications>(); }

    LocalNotifications();

    // It takes the place of a pending one with the same id.
    void Schedule(LocalNotification notification);
    void Cancel(int id);
    const std::vector<LocalNotification>& Pending() const { return pending_; }

    void OnPhase(Phase phase) override;

private:
    void Save() const;

    std::string file_;
    std::vector<LocalNotification> pending_;  // The soonest first.
};

}  // namespace helvon
