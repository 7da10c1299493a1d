/*
 * Starts requests on the current world's WebThread, ends them early, and offers the class to
 * scripts through the registry. The script constructors all end in Send, directly or through Get,
 * so a script's request is under way as soon as it is made.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebForm.h"
#include "engine/net/WebThread.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

std::shared_ptr<WebRequest> WebRequest::Send(WebQuery query) {
    // The address is copied out first, because the next line moves the query away.
    auto request = std::make_shared<WebRequest>(query.url);
    World::Current().Get<WebThread>().Start(request, std::move(query));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Send({.url = std::move(url)});
}

void WebRequest::Abort() {
    // The stop request reaches the transfer on the web thread, while Finish ends the request here
    // at once. A reply that still comes in finds it done, and WebThread::Deliver drops it.
    stop_.request_stop();
    if (!IsDone()) Finish("Request aborted");
}

REFLECT(WebRequest, Operation) {
    type.constructor([](std::string url) { return WebRequest::Get(std::move(url)); })
        .constructor([](std::string url, WebForm& form) { return WebRequest::Send(form.PostTo(std::move(url))); })
        .constructor(
            [](std::string url, std::string body) { return WebRequest::Send({std::move(url), std::move(body)}); })
        .constructor([](std::string url, std::string body, WebHeaders headers) {
            return WebRequest::Send({std::move(url), std::move(body), std::move(headers)});
        })
        .property("url", &WebRequest::Url, Lua)
        .property("text", &WebRequest::Text, Lua)
        .property("bytes", &WebRequest::Bytes, Lua)
        .property(
            "responseCode", [](WebRequest& self) { return self.Reply().status; }, Lua)
        .property(
            "responseHeaders", [](WebRequest& self) { return self.Reply().headers; }, Lua)
        .method("Abort", &WebRequest::Abort, Lua);
}

}  // namespace helvon
