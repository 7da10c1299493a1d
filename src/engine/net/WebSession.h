#pragma once

// Transfers on libcurl, with their open connections kept for the next. One thread at a time uses a session; any
// thread may call Wake. Game code wants WebRequest.

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/net/WebQuery.h"

namespace helvon {

class WebTransfer;

class WebSession {
public:
    using OnProgress = std::function<void(float fraction)>;
    using OnReply = std::function<void(WebReply)>;

    WebSession();
    // Drops what is still under way.
    ~WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // Blocks until the answer is there. A stop request, or the app's quitting, ends it promptly with an error.
    WebReply Fetch(WebQuery query, const std::stop_token& stop = {});

    // Both callbacks run inside Advance. The transfer is dropped, with an error, once `stop` is requested.
    void Add(WebQuery query, std::stop_token stop, OnReply onReply, OnProgress onProgress = {});
    // Moves every transfer on. If none has ended, it then sleeps until there is more to do or Wake is called.
    void Advance();
    void Wake();

private:
    struct Running {
        std::unique_ptr<WebTransfer> transfer;
        std::stop_token stop;
        OnReply onReply;
        OnProgress onProgress;
    };

    void NoteResults();
    bool HandOutReplies();

    void* multi_;
    std::vector<Running> running_;
};

// One request that blocks the calling thread, the main thread too. It ends promptly when the app quits.
WebReply FetchBlocking(WebQuery query);

}  // namespace helvon
