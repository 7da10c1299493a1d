#include <fmt/format.h>

#include "fuzz/FuzzTarget.h"
#include "support/SprotoSchema.h"

namespace helvon {
namespace {

// The input is decoded as a message of a schema with every kind of field, and what comes out must encode and decode
// again. It is unpacked, and what comes out packs to bytes that unpack to it. Last, it is taken for a schema.
constexpr std::string_view kCheck = R"lua(
    local sp = core.newproto(schema)
    local data = core.querytype(sp, "Data")
    return function(input)
        local decoded, value = pcall(core.decode, data, input)
        if decoded then core.decode(data, core.encode(data, value)) end
        local unpacked, plain = pcall(core.unpack, input)
        if unpacked then assert(core.unpack(core.pack(plain)) == plain, "unpacked bytes came back changed") end
        local made, other = pcall(core.newproto, input)
        if made then
            for _, name in ipairs { "Person", "Data", "Count", "Empty" } do
                local found, type = pcall(core.querytype, other, name)
                if found then pcall(core.decode, type, schema) end
            end
            for tag = 0, 4 do pcall(core.protocol, other, tag) end
        end
    end
)lua";

}  // namespace

HELVON_FUZZ_TARGET(LuaSproto) {
    static const std::string setUp = fmt::format("{}\n{}", kSprotoSchema, kCheck);
    RunFuzzedLua(setUp, input);
}

}  // namespace helvon
