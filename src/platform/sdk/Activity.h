#pragma once

// The desktop's stand-in for the edition's Android activity and the SDK behind it. It takes the same calls and
// answers with the same messages, always in a later frame, as the settings say. It touches no store and no server.
// Main thread only.

#include <string>

#include "engine/core/Event.h"
#include "engine/reflect/Value.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "platform/sdk/SdkCodes.h"

namespace helvon {

enum class SdkReply;

// The argument of "ReceiveNotchFitMsg", in pixels.
struct NotchFitMsg {
    int notchWidth = 0;
    int notchHeight = 0;
    int realMetricsWidth = 0;
    int realMetricsHeight = 0;
};

struct PackageInfo {
    int versionCode = 0;
    std::string versionName;
};

struct PackageManager {
    // Throws for any package but the app's own.
    PackageInfo getPackageInfo(const std::string& packageName, int flags) const;
};

class Activity : public Service {
public:
    static Activity& Current() { return World::Current().Get<Activity>(); }

    // Names the object that gets the messages. The first of them tells of the screen's notch.
    void Attach(Ref<SceneObject> receiver);

    // One request, as JSON. One that makes no sense is answered through "ReceiveExceptionFromSDK".
    void OnRecvMsgFromOrrin(const std::string& json);
    std::string getPackageName() const;
    PackageManager getPackageManager() const { return {}; }
    bool GetSDKExitBox() const;

    // Every request as it comes in.
    Event<const std::string&> requested;

private:
    struct Request {
        OperateType operation;
        Value fields;
    };

    void Handle(const Request& request);
    void Reply(const Request& request, SdkReply reply, Value::Map details = {});
    void AskPlayer(const Request& request);
    void Answer(const Request& request, bool succeeded, Value::Map details = {});
    void Post(std::string message, std::string argument);

    Ref<SceneObject> receiver_;
};

}  // namespace helvon
