#pragma once

// A web request that never holds up a frame. It starts at once on the world's web thread and is done at the start of
// a later frame, whether anybody still holds it or not:
//
//     const auto request = WebRequest::Get(url);
//     co_await Done(request);
//     if (request->Failure().empty()) Show(request->Text());
//
// For a request that blocks, see FetchBlocking in WebSession.h.

#include <memory>
#include <stop_token>

#include "engine/net/WebQuery.h"
#include "engine/scene/Operation.h"

namespace helvon {

class WebRequest : public Operation {
public:
    static std::shared_ptr<WebRequest> Send(WebQuery query);
    static std::shared_ptr<WebRequest> Get(std::string url);

    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    // These are empty until the request is done.
    const WebReply& Reply() const { return reply_; }
    const std::string& Bytes() const { return reply_.body; }
    std::string Text() const { return reply_.Text(); }
    // Orders the requests that are done in one frame: a reply that came later has a greater number.
    int64_t Arrival() const { return arrival_; }

    // Ends the request now, with an error, unless it is done.
    void Abort();

private:
    friend class WebThread;

    std::string url_;
    WebReply reply_;
    int64_t arrival_ = 0;
    std::stop_source stop_;
};

}  // namespace helvon
