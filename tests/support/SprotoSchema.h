#pragma once

#include <string_view>

namespace helvon {

// Gives Lua `core`, and `schema`, whose bytes are put together here without the module's help. Its types "Person",
// "Data", "Count" and "Empty" hold every kind of field; its protocols are "ask" and "ping".
inline constexpr std::string_view kSprotoSchema = R"lua(
    core = require "sproto.core"
    local function word(n) return string.char(n % 256, math.floor(n / 256)) end
    local function block(bytes) return word(#bytes) .. "\0\0" .. bytes end
    local function struct(values)
        local words, data = "", ""
        for _, value in ipairs(values) do
            if type(value) == "table" then
                local list = ""
                for _, entry in ipairs(value) do list = list .. block(struct(entry)) end
                value = list
            end
            words = words .. word(value == false and 1 or type(value) == "string" and 0 or value * 2 + 2)
            if type(value) == "string" then data = data .. block(value) end
        end
        return word(#values) .. words .. data
    end
    local _ = false
    schema = struct { {
        { "Person", { { "name", 2, _, 0 }, { "age", 0, _, 1 }, { "married", 1, _, 2 }, { "child", _, 0, 3 } } },
        { "Data", { { "numbers", 0, _, 0, 1 }, { "flags", 1, _, 1, 1 }, { "number", 0, _, 2 }, { "big", 0, _, 3 },
                    { "real", 3, _, 4 }, { "reals", 3, _, 5, 1 }, { "price", 0, 2, 6 }, { "texts", 2, 1, 7, 1 },
                    { "people", _, 0, 8, 1, 0 }, { "counts", _, 2, 9, 1, 1, 1 } } },
        { "Count", { { "count", 0, _, 0 }, { "what", 2, _, 1 } } },
        { "Empty" },
    }, { { "ask", 3, 0, 1 }, { "ping", 4, _, _, 1 } } }
)lua";

}  // namespace helvon
