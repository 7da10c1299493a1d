#pragma once

// A web request for the Lua game, with a time limit and further attempts. The request starts at once; the game runs
// Connect to watch it, and then reads `mWWW` and `error`:
//
//     local www = ZuWWW.New(url)
//     Yield(www:Connect(host, 5, 1))

#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"

namespace helvon {

class ZuWWW : public Object {
public:
    explicit ZuWWW(WebQuery query) : mWWW(WebRequest::Send(std::move(query))) {}

    // `timeout` is in game time, and 0 for no limit. A request that keeps timing out is made tryCount + 2 times in
    // all; every further attempt is a GET, without the body of the first.
    static Task Connect(std::shared_ptr<ZuWWW> self, Ref<Component> host, float timeout, int tryCount);

    bool IsTimeout() const { return isTimeOut_; }
    std::optional<std::string> Failure() const { return error_.empty() ? std::nullopt : std::optional(error_); }

    std::shared_ptr<WebRequest> mWWW;

private:
    REFLECTED(ZuWWW);

    static Task WatchAttempt(std::shared_ptr<ZuWWW> self, Ref<Component> host);
    static Task Timing(std::shared_ptr<ZuWWW> self);
    static Task Waiting(std::shared_ptr<ZuWWW> self);

    std::shared_ptr<ZuWWW> Shared() { return std::static_pointer_cast<ZuWWW>(shared_from_this()); }
    // Throws when Lua has taken it away.
    WebRequest& Request() const;

    int furtherAttempts_ = 0;
    float startTime_ = 0;
    float timeOut_ = 0;
    bool isTimeOut_ = false;
    bool isConnected_ = false;
    std::string error_;
};

}  // namespace helvon
