#pragma once

#include <atomic>
#include <deque>
#include <thread>
#include <unordered_map>

#include "engine/core/Mailbox.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebSession.h"
#include "engine/scene/World.h"

namespace helvon {

// Carries all of a world's WebRequests on one thread. They are done in the order in which they ended; what is still
// under way when the world ends is dropped.
class WebThread : public Service {
public:
    WebThread();

    void Start(std::shared_ptr<WebRequest> request, WebQuery query);

    void OnPhase(Phase phase) override;
    bool IsBusy() const override { return underWay_ > 0; }

private:
    // All that the two threads share of a request.
    struct Job {
        WebQuery query;
        std::stop_token stop;
        std::atomic<float> progress = 0;
    };

    void Run(const std::stop_token& stop);
    void Accept(const std::shared_ptr<Job>& job);
    void Begin(const std::shared_ptr<Job>& job);
    void Deliver(const std::shared_ptr<Job>& job, WebReply reply);

    std::unordered_map<std::shared_ptr<Job>, std::shared_ptr<WebRequest>> requests_;  // The main thread's.
    std::deque<std::shared_ptr<Job>> inOrder_;  // The web thread's; the first is under way.
    int64_t arrivals_ = 0;
    std::atomic<int> underWay_ = 0;
    Mailbox toWebThread_;
    Mailbox toMainThread_;
    WebSession session_;
    std::jthread thread_;
};

}  // namespace helvon
