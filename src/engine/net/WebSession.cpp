/*
 * Runs any number of transfers on one libcurl multi handle. Add puts a transfer on the list; each
 * Advance lets libcurl work, notes what has ended, failed, timed out or been stopped, and then
 * either hands out replies or sleeps. Fetch turns the same loop until its own reply is there.
 */
#include "engine/net/WebSession.h"

#include <curl/curl.h>

#include "engine/net/WebTransfer.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

// Quitting is only a flag, and silence is no event: a session with transfers has to look.
constexpr int kBusyPollMilliseconds = 50;
constexpr int kIdlePollMilliseconds = 60'000;

CURLM* NewMulti() {
    // A static local is initialised once, even if several threads make their first session
    // together, so the global setup is not repeated.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw Error("the web library could not start");
    return multi;
}

}  // namespace

WebSession::WebSession() : multi_(NewMulti()) {}

WebSession::~WebSession() {
    // libcurl wants each easy handle taken out before it is freed, and the multi handle cleaned up
    // last.
    for (const Running& entry : running_) curl_multi_remove_handle(multi_, entry.transfer->Handle());
    running_.clear();
    curl_multi_cleanup(multi_);
}

WebReply WebSession::Fetch(WebQuery query, const std::stop_token& stop) {
    std::optional<WebReply> result;
    const std::stop_callback wake(stop, [this] { Wake(); });
    Add(std::move(query), stop, [&](WebReply reply) { result = std::move(reply); });
    while (!result) Advance();
    return std::move(*result);
}

void WebSession::Add(WebQuery query, std::stop_token stop, OnReply onReply, OnProgress onProgress) {
    auto transfer = std::make_unique<WebTransfer>(std::move(query));
    // A transfer that failed while it was set up never reaches libcurl. It still goes on the list,
    // so the next Advance reports its error.
    if (!transfer->HasEnded()) curl_multi_add_handle(multi_, transfer->Handle());
    running_.push_back({std::move(transfer), std::move(stop), std::move(onReply), std::move(onProgress)});
}

void WebSession::Advance() {
    int active = 0;
    curl_multi_perform(multi_, &active);
    NoteResults();
    // Sleeping now would keep Fetch from a result that it already has.
    if (HandOutReplies()) return;
    curl_multi_poll(multi_, nullptr, 0, running_.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds, nullptr);
}

void WebSession::Wake() {
    curl_multi_wakeup(multi_);
}

void WebSession::NoteResults() {
    int left = 0;
    // Results come before the checks below, so a transfer that has just completed keeps its result
    // even if a stop is requested at that moment.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        for (const Running& entry : running_) {
            if (entry.transfer->Handle() == message->easy_handle) entry.transfer->End(message->data.result);
        }
    }
    for (const Running& entry : running_) {
        if (entry.stop.stop_requested() || World::QuitRequested()) entry.transfer->Fail("Request aborted");
        if (entry.transfer->HasTimedOut()) entry.transfer->Fail("Request timeout");
        if (entry.onProgress) entry.onProgress(entry.transfer->Progress());
    }
}

bool WebSession::HandOutReplies() {
    // Ended entries leave running_ before the first callback, because onReply may call Add, and a
    // growing vector would break a loop over it.
    std::vector<Running> ended;
    for (Running& entry : running_) {
        if (entry.transfer->HasEnded()) ended.push_back(std::move(entry));
    }
    std::erase_if(running_, [](const Running& entry) { return !entry.transfer; });
    for (const Running& entry : ended) {
        curl_multi_remove_handle(multi_, entry.transfer->Handle());
        entry.onReply(entry.transfer->TakeReply());
    }
    return !ended.empty();
}

WebReply FetchBlocking(WebQuery query) {
    return WebSession().Fetch(std::move(query));
}

}  // namespace helvon
