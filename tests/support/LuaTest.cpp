/*
 * Gives test scripts their assertion functions and turns the outcome of a script into a gtest
 * result. Passes first runs the assertions as a chunk of their own, which leaves three globals in
 * the state, and then the test itself.
 */
#include "support/LuaTest.h"

namespace helvon {
namespace {

// The walk covers the keys of both tables, so a key that only one side has is also a difference.
// The path grows on the way back up: same({x={1}}, {x={2}}) fails with `value.x.1: "1" is not
// "2"`.
constexpr std::string_view kAssertions = R"(
    local function difference(a, b)
        if type(a) ~= "table" or type(b) ~= "table" then return a ~= b and (": %q is not %q"):format(tostring(a), tostring(b)) end
        for _, side in ipairs { a, b } do
            for key in pairs(side) do
                local found = difference(a[key], b[key])
                if found then return "." .. tostring(key) .. found end
            end
        end
    end

    function same(a, b)
        local found = difference(a, b)
        if found then error("value" .. found, 2) end
    end

    function fails(piece, fn, ...)
        local ok, failure = pcall(fn, ...)
        if ok then error("no error, where one with '" .. piece .. "' was due", 2) end
        if not failure:find(piece, 1, true) then error("another error: " .. failure, 2) end
    end

    function unhex(text)
        return (text:gsub(" ", ""):gsub("..", function(pair) return string.char(tonumber(pair, 16)) end))
    end
)";

}  // namespace

testing::AssertionResult Passes(LuaState& state, std::string_view script) {
    try {
        state.DoString(kAssertions, "assertions");
        state.DoString(script, "test");
        return testing::AssertionSuccess();
    } catch (const Error& error) {
        return testing::AssertionFailure() << error.what();
    }
}

}  // namespace helvon
