/*
 * Tests the two ways Lua makes web requests: a tool that hands the reply to a Lua function found
 * by name, and a request object awaited in a coroutine with a timeout and retries. A scripted
 * server echoes target and body, so the reply itself shows what was sent, and it stalls on request
 * to provoke timeouts. Another address refuses connections.
 */
#include "engine/scene/Time.h"
#include "support/LuaManagerTest.h"
#include "support/ScriptedServer.h"

namespace helvon {
namespace {

class LuaWeb : public LuaManagerTest {
protected:
    LuaWeb() {
        manager->State().SetGlobal("url", server.Url());
        manager->State().SetGlobal("deadUrl", DeadUrl());
        EXPECT_TRUE(Runs(R"lua(
            host = LuaHelper.GetTimerManager()
            function connect(www, timeout, tryCount)
                result = nil
                StartCoroutine(function()
                    Yield(www:Connect(host, timeout, tryCount))
                    result = { www.mWWW.text, www.IsTimeout, www.error }
                end)
            end
        )lua"));
    }

    // Runs before the constructor body, which passes the server's address to Lua. The body "stall"
    // hangs only the request that carries it, while the path /silent hangs each attempt.
    ScriptedServer server{[](const Exchange& exchange) {
        if (exchange.Path() == "/silent" || exchange.body == "stall") exchange.Stall();
        exchange.Answer(exchange.target + exchange.body);
    }};
};

TEST_F(LuaWeb, WebToolDeliversTextsAndErrorsToTheNamedFunction) {
    manager->State().SetGlobal("stamp", Time::Now().Format("%Y%m%d%H%M%S"));
    // The time stamp is appended with ? or, when the address already has a query, with &.
    // RequestFunc fills mResult before it returns, yet the named function is called only in a
    // later frame, so got is still empty at the end of this script.
    EXPECT_TRUE(Runs(R"lua(
        assert(WebTool.Instance() == nil)
        SceneObject.New("Web"):AddComponent("WebTool")
        got, Web = {}, setmetatable({}, { __index = function(_, name) return function(text) got[name] = text end end })
        WebTool.Instance():Request(url .. "a", "Web", "plain")
        WebTool.Instance():Request(deadUrl, "Web", "dead")
        local request = WebParam.New()
        request.mURL, request.mFunc, request.mNameFunc = url .. "b?x=1", "Web", "blocking"
        WebTool.Instance():RequestFunc(request)
        assert(request.mResult ~= "" and next(got) == nil)
    )lua"));
    ASSERT_TRUE(Comes("got.plain and got.dead and got.blocking"));
    EXPECT_TRUE(
        Runs("same({ got.plain, got.blocking, #got.dead > 0 }, { '/a?v=' .. stamp, '/b?x=1&v=' .. stamp, true })"));
}

TEST_F(LuaWeb, ZuWwwEndsWithTheFirstAttemptThatFinishes) {
    EXPECT_TRUE(Runs("connect(ZuWWW.New(url .. 'post', '+body', { Token = 'x' }), 0, 3)"));
    ASSERT_TRUE(Comes("result"));
    EXPECT_TRUE(Runs("same(result, { '/post+body', false }) connect(ZuWWW.New(deadUrl), 5, 3)"));
    ASSERT_TRUE(Comes("result"));
    EXPECT_TRUE(Runs("assert(not result[2] and result[3] ~= 'timeout' and #result[3] > 0)"));

    // The first attempt posts "stall" and times out after 0.15 seconds. The echo "/retry" has no
    // body behind it, so the attempt that got through was sent without one.
    EXPECT_TRUE(Runs("connect(ZuWWW.New(url .. 'retry', 'stall'), 0.15, 3)"));
    ASSERT_TRUE(Comes("result"));
    EXPECT_TRUE(Runs("same(result, { '/retry', false })"));
}

TEST_F(LuaWeb, ZuWwwGivesUpAfterTwoAttemptsMoreThanItsCount) {
    EXPECT_TRUE(Runs("connect(ZuWWW.New(url .. 'silent'), 0.15, 1)"));
    ASSERT_TRUE(Comes("result"));
    EXPECT_TRUE(Runs("same(result, { '', true, 'timeout' })"));
    // A count of 1 gives three requests: the first and two more.
    EXPECT_EQ(server.Targets().size(), 3);
}

}  // namespace
}  // namespace helvon
