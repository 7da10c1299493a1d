#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace helvon {

// The Lua game's local notifications.
class NotificationManager : public Component {
public:
    // The delay is in seconds.
    static void SendNotification(int id, int64_t delay, const std::string& title, const std::string& message);
    // Those with the ids 0 to 9.
    static void CancelNotification();
};

}  // namespace helvon
