#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/facade/Base.h"

namespace helvon {

class JobThread;

// "UpdateDownload" with an address and a target file, or "UpdateExtract". Any other job is dropped.
struct ThreadEvent {
    std::string Key;
    Value::List evParams;
};

struct NotiData {
    std::string evName;
    Value evParam;
};

// Runs the Lua game's jobs on a worker thread. Their notices reach the callback of the latest job and then the
// facade's views, in order and on the main thread. A download that fails sends none.
class ThreadManager : public Manager {
public:
    using Callback = std::function<void(NotiData)>;

    ThreadManager();
    ~ThreadManager() override;

    void AddEvent(const ThreadEvent& event, Callback callback);

protected:
    void OnDestroy() override;

private:
    void StartWorker();
    void OnSyncEvent(const NotiData& notice) const;

    Callback func;
    std::unique_ptr<JobThread> worker_;  // From the first job on.
};

}  // namespace helvon
