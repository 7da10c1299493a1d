/*
 * Builds Lua's waiting functions on top of the engine's tasks. A Lua coroutine that waits hands a
 * closure to one of four native waiters and yields; the waiter starts a task on the host, and when
 * its wait is over the task calls the closure, which resumes the coroutine. Since the tasks belong
 * to the host, a coroutine waiting there is not resumed once they have ended.
 */
#include "script/LuaWaits.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "script/LuaState.h"

namespace helvon {
namespace {

// `stopped` has weak keys, so marking a coroutine does not keep it in memory. StopCoroutine only
// sets that mark: a wait already under way still ends, but `resume` then does nothing. `Yield(x)`
// looks before it waits and then once a frame, so something already done costs no frame, and a
// stopped coroutine counts as done and frees whoever waits for it.
constexpr std::string_view kScript = R"(return function(host, report, afterFrame, afterSeconds, afterStep, afterDrawing)
    local create, running, status, yield = coroutine.create, coroutine.running, coroutine.status, coroutine.yield
    local stopped = setmetatable({}, { __mode = "k" })

    local function resume(co, ...)
        if stopped[co] or status(co) ~= "suspended" then return end
        local ok, failure = coroutine.resume(co, ...)
        if not ok then report(tostring(failure), debug.traceback(co)) end
    end

    local function pause(after, seconds)
        local co = running()
        if not co then error("only a coroutine can wait", 3) end
        after(function() resume(co) end, seconds)
        yield()
    end

    local function isStep(value) return getmetatable(value) == "StepFunction" end

    local function isDone(awaited)
        if type(awaited) == "thread" then return stopped[awaited] or status(awaited) == "dead" end
        return awaited.isDone
    end

    function WaitForSeconds(seconds)
        if type(seconds) ~= "number" then
            error("WaitForSeconds: expected a number of seconds, found " .. type(seconds), 2)
        end
        pause(afterSeconds, seconds)
    end
    function WaitForFixedUpdate() pause(afterStep) end
    function WaitForEndOfFrame() pause(afterDrawing) end

    function Yield(awaited)
        if isStep(awaited) then awaited:Start(host) end
        if awaited == nil or type(awaited) == "number" then return pause(afterFrame) end
        if type(awaited) ~= "thread" and awaited.isDone == nil then error("Yield: the value has no isDone", 2) end
        while not isDone(awaited) do pause(afterFrame) end
    end

    function StartCoroutine(body, ...)
        if isStep(body) then
            body:Start(host)
            return body
        end
        local co = create(body)
        resume(co, ...)
        return co
    end

    function StopCoroutine(co)
        if isStep(co) then co:Stop() elseif co then stopped[co] = true end
    end

    function WrapLuaCoroutine(body)
        return function(...) return StartCoroutine(body, ...) end
    end
end)";

// Both parameters are taken by value, as they must outlast the suspension. If the state has gone
// by then, the handle is unset and the call does nothing.
Task CallAfter(Wait wait, LuaFunction resume) {
    co_await std::move(wait);
    resume.Call();
}

// The function that Lua calls with what is to resume it, and for a timed wait with the seconds.
Value Waiter(Ref<Component> host, Wait::Kind kind) {
    return detail::CallableValue([host, kind](std::span<const Value> arguments) {
        // Only the timed wait is given seconds; for the others that argument is nil and is not
        // read.
        const double seconds = kind == Wait::Kind::GameTime ? At(arguments, 1).AsNumber() : 0;
        // The wait must not end within this call: the coroutine yields only afterwards, and
        // `resume` ignores one that is still running, which would leave it asleep for good.
        host->StartTask(CallAfter({kind, seconds}, Unbox<LuaFunction>(At(arguments, 0))));
        return Value();
    });
}

}  // namespace

void OpenWaitHelpers(LuaState& state, Ref<Component> host) {
    // Like every error that the engine catches, with the path of the object whose coroutine it was.
    const std::function report = [host](const std::string& message, const std::string& trace) {
        // The host may be destroyed by the time an error is reported; then the trace goes out
        // without a path.
        Log::Write(LogType::Exception, message, host ? host->Path() + "\n" + trace : trace);
    };
    // The chunk returns one function, and calling it defines the globals. The arguments go by
    // position: host, report, afterFrame, afterSeconds, afterStep, afterDrawing.
    Unbox<LuaFunction>(state.DoString(kScript, "waits").front())
        .Call(host, report, Waiter(host, Wait::Kind::Frame), Waiter(host, Wait::Kind::GameTime),
              Waiter(host, Wait::Kind::FixedStep), Waiter(host, Wait::Kind::EndOfFrame));
}

}  // namespace helvon
