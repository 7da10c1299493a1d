#include "shell/web/WebTool.h"

#include "engine/core/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebSession.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "script/StepFunction.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

constexpr double kBlockingSeconds = 100;

std::string Stamped(const std::string& url) {
    return fmt::format("{}{}v={}", url, Contains(url, "?") ? '&' : '?', Time::Now().Format("%Y%m%d%H%M%S"));
}

}  // namespace

Ref<WebTool> WebTool::instance_;

void WebTool::Request(std::string url, std::string module, std::string function) {
    StartTask(RequestWeb(this, std::move(url), std::move(module), std::move(function)));
}

Task WebTool::RequestWeb(Ref<WebTool> tool, std::string url, std::string module, std::string function) {
    const auto request = WebRequest::Get(Stamped(url));
    co_await Done(request);

    WebParam& response = tool->responses_.emplace(request->Arrival(), WebParam())->second;
    response.mURL = std::move(url);
    response.mFunc = std::move(module);
    response.mNameFunc = std::move(function);
    response.mResult = request->Failure().empty() ? request->Text() : request->Failure();
}

void WebTool::RequestFunc(WebParam& request) {
    const WebReply reply = FetchBlocking({.url = Stamped(request.mURL), .timeout = kBlockingSeconds});
    request.mResult = reply.error.empty() ? reply.Text() : reply.error;
    responses_.emplace(responses_.empty() ? 0 : responses_.rbegin()->first, request);
}

void WebTool::OnUpdate() {
    while (!responses_.empty()) {
        const WebParam response = responses_.extract(responses_.begin()).mapped();
        Util::CallMethod(response.mFunc, response.mNameFunc, {response.mResult});
    }
}

REFLECT(WebParam, Object) {
    type.exported("Helvon")
        .constructor<>()
        .field("mURL", &WebParam::mURL, Lua)
        .field("mFunc", &WebParam::mFunc, Lua)
        .field("mNameFunc", &WebParam::mNameFunc, Lua)
        .field("mResult", &WebParam::mResult, Lua);
}

REFLECT(WebTool, Component) {
    type.exported("Helvon")
        .method("Instance", &WebTool::Instance, Lua)
        .method("Request", &WebTool::Request, Lua)
        .extension(
            "RequestWeb",
            [](WebTool& self, const std::string& url, const std::string& module, const std::string& function) {
                return StepFunction::Of(&WebTool::RequestWeb, self, url, module, function);
            },
            Lua)
        .method("RequestFunc", &WebTool::RequestFunc, Lua);
}

}  // namespace helvon
