#include "shell/web/ZuWWW.h"

#include "engine/net/WebForm.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "script/StepFunction.h"

namespace helvon {
namespace {

constexpr double kLookEvery = 0.1;

std::shared_ptr<ZuWWW> Send(WebQuery query) {
    return std::make_shared<ZuWWW>(std::move(query));
}

}  // namespace

Task ZuWWW::Connect(std::shared_ptr<ZuWWW> self, Ref<Component> host, float timeout, int tryCount) {
    self->timeOut_ = timeout;
    co_await WatchAttempt(self, host);
    while (!self->isConnected_ && self->furtherAttempts_ <= tryCount) {
        self->Request().Abort();
        self->mWWW = WebRequest::Get(self->Request().Url());
        co_await WatchAttempt(self, host);
        ++self->furtherAttempts_;
    }
}

Task ZuWWW::WatchAttempt(std::shared_ptr<ZuWWW> self, Ref<Component> host) {
    self->startTime_ = Time::GameTime();
    self->isTimeOut_ = self->isConnected_ = false;
    const TaskHandle timing = host->StartTask(Timing(self));
    const TaskHandle waiting = host->StartTask(Waiting(self));
    while (!self->isTimeOut_ && !self->isConnected_) co_await RealSeconds(kLookEvery);
    timing.Stop();
    waiting.Stop();
}

Task ZuWWW::Timing(std::shared_ptr<ZuWWW> self) {
    if (self->timeOut_ == 0) co_return;
    while (!self->Request().IsDone() && Time::GameTime() - self->startTime_ < self->timeOut_) {
        co_await RealSeconds(kLookEvery);
    }
    if (self->Request().IsDone()) co_return;
    self->error_ = "timeout";
    self->isTimeOut_ = true;
}

Task ZuWWW::Waiting(std::shared_ptr<ZuWWW> self) {
    co_await Until([self] { return self->Request().IsDone(); });
    self->error_ = self->Request().Failure();
    self->isConnected_ = true;
    // The answer may have come just after the limit, before anyone looked.
    self->isTimeOut_ = false;
}

WebRequest& ZuWWW::Request() const {
    if (!mWWW) throw Error("the ZuWWW has no request");
    return *mWWW;
}

REFLECT(ZuWWW, Object) {
    using Text = const std::string&;
    type.constructor([](Text url) { return Send({url}); })
        .constructor([](Text url, WebForm& form) { return Send(form.PostTo(url)); })
        .constructor([](Text url, Text body) { return Send({url, body}); })
        .constructor([](Text url, Text body, const WebHeaders& headers) { return Send({url, body, headers}); })
        .field("mWWW", &ZuWWW::mWWW, Lua)
        .property("IsTimeout", &ZuWWW::IsTimeout, Lua)
        .property("error", &ZuWWW::Failure, Lua)
        .extension(
            "Connect",
            [](ZuWWW& self, Component& host, float timeout, int tryCount) {
                return StepFunction::Of(&ZuWWW::Connect, self.Shared(), host, timeout, tryCount);
            },
            Lua)
        .extension(
            "Timing", [](ZuWWW& self) { return StepFunction::Of(&ZuWWW::Timing, self.Shared()); }, Lua)
        .extension("Waiting", [](ZuWWW& self) { return StepFunction::Of(&ZuWWW::Waiting, self.Shared()); }, Lua);
}

}  // namespace helvon
