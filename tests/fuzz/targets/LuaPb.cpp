/*
 * Runs the input through the decoders of the Lua module "pb" and their encoders. Bytes that a
 * decoder rejects merely end the pass for that kind, while a position out of range, a changed
 * value or a failure in the second round raises a Lua error.
 */
#include "fuzz/FuzzTarget.h"

namespace helvon {
namespace {

// Each kind is decoded from the start, one value after another. What comes out encodes to bytes that decode to it.
constexpr std::string_view kCheck = R"lua(
    local pb = require "pb"
    local kinds = { "uint32", "uint64", "int32", "int64", "sint32", "sint64", "fixed32", "fixed64", "sfixed32",
                    "sfixed64", "float", "double", "bytes", "tag" }
    local function same(a, b) return tostring(a) == tostring(b) or (a ~= a and b ~= b) end
    return function(input)
        for _, kind in ipairs(kinds) do
            local decode, encode = pb["decode_" .. kind], pb["encode_" .. kind]
            local position = 1
            while position <= #input do
                local results = { pcall(decode, input, position) }
                if not results[1] then break end
                local after = results[#results]
                assert(type(after) == "number" and after > position and after <= #input + 1, kind .. ": a bad position")
                local values = { unpack(results, 2, #results - 1) }
                local again = { decode(encode(unpack(values))) }
                for i, value in ipairs(values) do assert(same(again[i], value), kind .. ": a value came back changed") end
                position = after
            end
        end
    end
)lua";

}  // namespace

// Each decoded value must move the position forward, so the loop ends on any input: with three
// bytes, it stops at 4 at the latest. An empty input calls no decoder.
HELVON_FUZZ_TARGET(LuaPb) {
    RunFuzzedLua(kCheck, input);
}

}  // namespace helvon
