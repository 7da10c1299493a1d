/*
 * Carries requests to the web thread and replies back through two mailboxes. Start, on the main
 * thread, posts Accept; Begin hands the query to the session; its reply is posted back, and
 * OnPhase delivers it in the Messages phase. Until then requests_, which only the main thread
 * touches, keeps the request alive.
 */
#include "engine/net/WebThread.h"

namespace helvon {

// thread_ is the last member, so all that Run uses is built before the thread starts.
WebThread::WebThread() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

void WebThread::Start(std::shared_ptr<WebRequest> request, WebQuery query) {
    const auto job = std::make_shared<Job>();
    job->query = std::move(query);
    job->stop = request->stop_.get_token();
    requests_.emplace(job, std::move(request));
    ++underWay_;
    toWebThread_.Post([this, job] { Accept(job); });
    session_.Wake();
}

void WebThread::OnPhase(Phase phase) {
    if (phase != Phase::Messages || requests_.empty()) return;
    toMainThread_.Deliver();
    for (const auto& [job, request] : requests_) request->SetProgress(job->progress);
}

void WebThread::Run(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { session_.Wake(); });
    while (!stop.stop_requested()) {
        toWebThread_.Deliver();
        session_.Advance();
    }
}

void WebThread::Accept(const std::shared_ptr<Job>& job) {
    if (job->query.inOrder) inOrder_.push_back(job);
    if (!job->query.inOrder || inOrder_.size() == 1) Begin(job);
}

void WebThread::Begin(const std::shared_ptr<Job>& job) {
    const auto onReply = [this, job](WebReply reply) {
        // Posted before the count drops, so IsBusy cannot turn false while a reply has yet to
        // reach the mailbox.
        toMainThread_.Post([this, job, reply = std::move(reply)]() mutable { Deliver(job, std::move(reply)); });
        --underWay_;
        // A request outside the queue leaves it alone. Otherwise the next in line begins, even if
        // this one failed.
        if (inOrder_.empty() || inOrder_.front() != job) return;
        inOrder_.pop_front();
        if (!inOrder_.empty()) Begin(inOrder_.front());
    };
    session_.Add(std::move(job->query), job->stop, onReply, [job](float fraction) { job->progress = fraction; });
}

void WebThread::Deliver(const std::shared_ptr<Job>& job, WebReply reply) {
    const std::shared_ptr<WebRequest> request = requests_.extract(job).mapped();
    // An aborted request keeps its own error.
    if (request->IsDone()) return;
    request->reply_ = std::move(reply);
    request->arrival_ = ++arrivals_;
    request->Finish(request->reply_.error);
}

}  // namespace helvon
