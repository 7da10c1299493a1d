#pragma once

// The thread behind ThreadManager. It takes jobs in order and runs their downloads side by side. Its notices keep
// their order, and are raised on this thread.

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebSession.h"
#include "engine/reflect/Value.h"

namespace helvon {

class JobThread {
public:
    struct Job {
        std::string kind;
        std::vector<std::string> parameters;
    };
    using OnNotice = std::function<void(const char* name, Value parameter)>;

    explicit JobThread(OnNotice onNotice);

    void Add(Job job);

private:
    void Run(const std::stop_token& stop);
    std::vector<Job> TakeJobs();
    void Begin(const Job& job, const std::stop_token& stop);
    void Download(const std::string& url, const std::string& target, const std::stop_token& stop);
    void Finish(const WebReply& reply, const std::string& target);

    OnNotice onNotice_;
    WebSession session_;
    std::mutex mutex_;
    std::vector<Job> jobs_;
    std::jthread thread_;
};

}  // namespace helvon
