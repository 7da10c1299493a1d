#pragma once

// The client's entry point, on an object of the start scene that lives for the whole run. It boots the client up to
// the hand-over to the content updater or, in audit mode, to a built-in game; it keeps the error log, and tells the
// Lua game of pauses and of the phone's keys.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "platform/sdk/Activity.h"
#include "shell/boot/ErrorLog.h"

namespace helvon {

class Main : public Component {
public:
    void ReceiveNotchFitMsg(const std::string& json);
    // What the activity last said of the screen.
    const NotchFitMsg& Notch() const { return notch_; }

protected:
    void OnCreate() override;
    void OnDestroy() override { errorLog_.reset(); }
    void OnApplicationPause(bool paused) override;

private:
    void OnUpdate() override;

    Task StartMain();
    Task InitSdk();
    void InitLog();

    std::unique_ptr<ErrorLog> errorLog_;
    NotchFitMsg notch_;
};

}  // namespace helvon
