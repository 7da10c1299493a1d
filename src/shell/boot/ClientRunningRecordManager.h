#pragma once

// Reports how far each start gets, as numbered points to the central server and, once it is initialised, to the SDK.
// Nobody waits for these requests or reads their answers, but they go out in order.

#include <string>

#include "engine/scene/Component.h"

namespace helvon {

class ClientRunningRecordManager : public Component {
public:
    // The series of the boot funnel, and that of configuration and update.
    static constexpr const char* kBootSeries = "2";
    static constexpr const char* kUpdateSeries = "5";
    static constexpr const char* SEND_DEVICE_POINT = "SEND_DEVICE_POINT";

    static Ref<ClientRunningRecordManager> GetInstance();

    void SendPoint(const std::string& recordPoint, const std::string& pointParam, const std::string& reason = "");
    void SendMD5ErrorURL(const std::string& md5ErrorURL, int cdnIndex);

protected:
    void OnCreate() override;
};

// Through the instance; without one they do nothing.
void RecordBootPoint(const std::string& point);
void RecordUpdatePoint(const std::string& point, const std::string& reason = "");

}  // namespace helvon
