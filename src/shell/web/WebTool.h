#pragma once

// Fetches an address as text, past any cache, and hands the text to a Lua function in a later update. A failure
// delivers its error text in the same way. The client makes no WebTool: the Lua game adds one where it likes.

#include <map>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace helvon {

struct WebParam : Object {
    std::string mURL;
    std::string mFunc;  // The Lua module.
    std::string mNameFunc;
    std::string mResult;
};

class WebTool : public Component {
public:
    static Ref<WebTool> Instance() { return instance_; }

    void Request(std::string url, std::string module, std::string function);
    static Task RequestWeb(Ref<WebTool> tool, std::string url, std::string module, std::string function);
    // Blocks until the answer is there.
    void RequestFunc(WebParam& request);

protected:
    void OnCreate() override { instance_ = this; }

private:
    void OnUpdate() override;

    static Ref<WebTool> instance_;
    std::multimap<int64_t, WebParam> responses_;  // In the order of their arrival.
};

}  // namespace helvon
