#include "shell/boot/ErrorLog.h"

#include "engine/core/Files.h"
#include "engine/core/Guard.h"
#include "engine/scene/Time.h"
#include "platform/LogTypes.h"

namespace helvon {
namespace {

std::string Emptied(std::string file) {
    RemoveFile(file);
    WriteFile(file, "");
    return file;
}

}  // namespace

ErrorLog::ErrorLog(std::string file)
    : file_(Emptied(std::move(file))),
      hook_([this](const LogRecord& record) { Guard([&] { LogCallback(record); }); }) {}

void ErrorLog::LogCallback(const LogRecord& record) const {
    if (!IsFailure(record.type)) return;
    AppendToFile(file_, fmt::format("{}: \r\nTime:{}\r\ncondition: {}\r\nstackTrace: \r\n{}\r\n",
                                    LogTypeName(record.type), Time::Now().Format(), record.message, record.trace));
}

}  // namespace helvon
