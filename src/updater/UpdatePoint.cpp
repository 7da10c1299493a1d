#include "updater/UpdatePoint.h"

#include "shell/boot/ClientRunningRecordManager.h"

namespace helvon {

void UpdatePoint::Send(int point, const std::string& reason) {
    RecordUpdatePoint(std::to_string(point), reason);
}

void UpdatePoint::Send(Boot point) {
    RecordBootPoint(std::to_string(static_cast<int>(point)));
}

void UpdatePoint::ReportWrongChecksum(const std::string& url, int cdnIndex) {
    if (const auto records = ClientRunningRecordManager::GetInstance()) records->SendMD5ErrorURL(url, cdnIndex);
}

}  // namespace helvon
