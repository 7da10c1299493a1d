/*
 * Keeps a list of waiting notifications, sorted by due time and copied to a file at each change.
 * The constructor loads the file, Schedule and Cancel edit the list, and OnPhase shows what is
 * due. Because the list is sorted, looking at its front is enough.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"

namespace helvon {

LocalNotifications::LocalNotifications() : file_(Settings::Current().home + "/notifications.json") {
    if (!FileExists(file_)) return;
    try {
        pending_ = Unbox<std::vector<LocalNotification>>(ParseJson(ReadFile(file_)));
    } catch (const Error& error) {
        // The list then starts empty, and the next Save replaces the file.
        Log::Warning("the notifications in {} are passed over: {}", file_, error.what());
    }
}

void LocalNotifications::Schedule(LocalNotification notification) {
    std::erase_if(pending_, [&](const LocalNotification& other) { return other.id == notification.id; });
    // Inserts before the first one that is due later, so equal times keep the order of scheduling.
    // With 10 and 20 waiting, a new 20 goes to the end and a 15 between them.
    const auto later = std::find_if(pending_.begin(), pending_.end(),
                                    [&](const LocalNotification& other) { return other.due > notification.due; });
    pending_.insert(later, std::move(notification));
    Save();
}

void LocalNotifications::Cancel(int id) {
    if (std::erase_if(pending_, [id](const LocalNotification& other) { return other.id == id; }) > 0) Save();
}

void LocalNotifications::OnPhase(Phase phase) {
    if (phase != Phase::Messages) return;
    while (!pending_.empty() && pending_.front().due <= Time::UnixSeconds()) {
        // A copy, because Cancel erases the element at the front. Cancel also saves, so what has
        // been shown does not return at the next start.
        const LocalNotification due = pending_.front();
        Desktop::Current().Notify(due.title, due.text);
        Cancel(due.id);
    }
}

void LocalNotifications::Save() const {
    ReplaceFile(file_, ToJson(pending_));
}

REFLECT(NotificationTiming) {
    type.values({"Inexact", "Exact"});
}

// These names are the keys in the file, so a renamed field no longer matches what was saved under
// the old name.
REFLECT(LocalNotification) {
    type.field("id", &LocalNotification::id)
        .field("due", &LocalNotification::due)
        .field("title", &LocalNotification::title)
        .field("text", &LocalNotification::text)
        .field("background", &LocalNotification::background)
        .field("sound", &LocalNotification::sound)
        .field("vibrate", &LocalNotification::vibrate)
        .field("lights", &LocalNotification::lights)
        .field("largeIcon", &LocalNotification::largeIcon)
        .field("timing", &LocalNotification::timing);
}

}  // namespace helvon
