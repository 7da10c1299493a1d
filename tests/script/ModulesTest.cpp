/*
 * Checks the native modules that scripts can load with require: lpeg, socket, bit and cjson
 * briefly, the protobuf and sproto codecs in detail. The protobuf tests take bytes and descriptors
 * from the real protoc as their measure, so they agree with an independent encoder and not just
 * with themselves. The sproto tests compare with bytes written out by hand. Both codecs are then
 * fed damaged input, which has to end in Lua errors. RunProtoc or MakeSprotoSchema comes first in
 * the tests that need their globals.
 */
#include "engine/core/Files.h"
#include "support/LuaTest.h"
#include "support/Process.h"
#include "support/SprotoSchema.h"

namespace helvon {
namespace {

// Covers the scalar encodings, packed and plain lists, a map, a nested message and a oneof. Field
// numbers above 15, such as 300, need more than one byte for their tag, and level has a default
// that is not sent.
constexpr std::string_view kProto = R"(
    syntax = "proto2";
    package game;
    enum Rank { BRONZE = 1; GOLD = 3; }
    message Item { required int32 id = 1; optional Item inner = 2; }
    message Hero {
        optional int32 a = 1;      optional uint64 b = 2;    optional sint32 c = 3;   optional sint64 d = 4;
        optional fixed32 e = 5;    optional sfixed64 f = 6;  optional float g = 7;    optional double h = 8;
        optional string name = 9;  optional Rank rank = 10;  optional int32 level = 11 [default = 7];
        repeated int64 marks = 12 [packed = true];  repeated Item items = 13;  map<int64, Item> bag = 14;
        oneof goal { bool wins = 15; bytes note = 300; }
    }
)";

// Many values sit at a limit: the largest uint64, the smallest sint32, and whole numbers just
// beyond 2^53. protoc itself reads the escapes in note, as a zero byte and a 255.
constexpr std::string_view kHero = R"(
    a: -1 b: 18446744073709551615 c: -2147483648 d: -9007199254740993 e: 4000000000 f: -2 g: 1.5 h: 0.1
    name: "英雄" rank: GOLD marks: [1, 300] items { id: 1 inner { id: 2 } } items { id: 3 }
    bag { key: 5 value { id: 4 } } bag { key: 9007199254740993 value { id: 5 } } note: "\000\377"
)";

class LuaModules : public LuaTest {
protected:
    // Gives Lua the globals `descriptors` and `hero`, as protoc writes them.
    void RunProtoc() {
        const TemporaryFolder folder;
        WriteFile(folder / "game.proto", kProto);
        WriteFile(folder / "hero.txt", kHero);
        // sh takes the first argument after its script as $0, so the folder path needs no quoting
        // inside the command. With && a failure of the first protoc run also gives a nonzero exit
        // code.
        Process protoc({"sh", "-c",
                        "cd \"$0\" && protoc -o set game.proto && protoc --encode=game.Hero game.proto <hero.txt >hero",
                        folder.Path()});
        ASSERT_EQ(protoc.Wait(), 0) << protoc.Output();
        lua.SetGlobal("descriptors", ReadFile(folder / "set"));
        lua.SetGlobal("hero", ReadFile(folder / "hero"));
    }

    // Has to run before the chunks that use `core` and `schema`, which they read as globals.
    void MakeSprotoSchema() { ASSERT_TRUE(Passes(lua, kSprotoSchema)); }
};

TEST_F(LuaModules, OpensThoseOfTheLibraries) {
    // Port 0 lets the system choose a free one, which getsockname then gives to the client. One
    // thread can play both sides, because the system completes the connection and holds the short
    // message until accept and receive are called. receive reads a line and drops its end.
    EXPECT_TRUE(Passes(lua, R"lua(
        local lpeg, socket = require "lpeg", require "socket.core"
        same(lpeg.match(lpeg.C(lpeg.R "09" ^ 1), "42x"), "42")
        same(require("bit").bxor(5, 3), 6)
        same(require("cjson").decode '{"a":[1,2]}', { a = { 1, 2 } })
        assert(require("cjson.safe").decode "{" == nil and not pcall(require("cjson").decode, "{"))

        local server, client = socket.tcp(), socket.tcp()
        assert(server:bind("127.0.0.1", 0) and server:listen() and client:connect(server:getsockname()))
        client:send "hello\n"
        same(server:accept():receive(), "hello")
    )lua"));
}

TEST_F(LuaModules, PbAgreesWithProtoc) {
    RunProtoc();
    // The place in the list is the expected field number, since protoc writes fields in order of
    // their numbers. Each value is read, compared as text because 64-bit ones are not plain
    // numbers, and written again; the result must equal the part of `hero` read so far. Among the
    // errors, FFFFFFFFFFFFFFFFFF01 is the length 2^64 - 1, which would overflow a careless bounds
    // check, and "\7" is a tag with field number 0.
    EXPECT_TRUE(Passes(lua, R"lua(
        local pb, position, written = require "pb", 1, ""
        for field, case in ipairs {
            { "int32", 0, -1 }, { "uint64", 0, 18446744073709551615ULL }, { "sint32", 0, -2147483648 },
            { "sint64", 0, -9007199254740993LL }, { "fixed32", 5, 4000000000 }, { "sfixed64", 1, -2 },
            { "float", 5, 1.5 }, { "double", 1, 0.1 }, { "bytes", 2, "英雄" }, { "uint32", 0, 3 },
        } do
            local kind, wireType, value = unpack(case)
            local foundField, foundType, found
            foundField, foundType, position = pb.decode_tag(hero, position)
            found, position = pb["decode_" .. kind](hero, position)
            same({ foundField, foundType, tostring(found) }, { field, wireType, tostring(value) })
            written = written .. pb.encode_tag(field, wireType) .. pb["encode_" .. kind](value)
        end
        same(written, hero:sub(1, position - 1))

        fails("end too early", pb.decode_uint32, "\128")
        fails("end too early", pb.decode_bytes, unhex "FFFFFFFFFFFFFFFFFF01")
        fails("longer than ten", pb.decode_uint64, ("\128"):rep(11))
        fails("out of range", pb.encode_int32, 2 ^ 31)
        fails("in range", pb.encode_uint64, -1LL)
        fails("a whole number", pb.encode_int64, 1.5)
        fails("no tag", pb.decode_tag, "\7")
    )lua"));
}

TEST_F(LuaModules, ProtobufAgreesWithProtoc) {
    RunProtoc();
    // Registering the same descriptors twice must do no harm. Map keys beyond 2^53 are written as
    // text, since a Lua number would round them. F80101 is field 31 with the value 1: the type has
    // no such field, so decoding skips it. level is added only before the decoding, which fills in
    // its default of 7. Cutting the last byte leaves note shorter than its stated length.
    EXPECT_TRUE(Passes(lua, R"lua(
        local protobuf = require "protobuf.c"
        protobuf.register(descriptors)
        protobuf.register(descriptors)
        local value = {
            a = -1, b = 18446744073709551615ULL, c = -2147483648, d = -9007199254740993LL, e = 4000000000, f = -2,
            g = 1.5, h = 0.1, name = "英雄", rank = "GOLD", marks = { 1, 300 }, note = "\0\255",
            items = { { id = 1, inner = { id = 2 } }, { id = 3 } },
            bag = { [5] = { id = 4 }, ["9007199254740993"] = { id = 5 } },
        }
        same(protobuf.encode("game.Hero", value), hero)
        value.level = 7
        same(protobuf.decode("game.Hero", hero .. unhex "F80101"), value)

        local loop = { id = 1 }
        loop.inner = loop
        fails("nested deeper than 64", protobuf.encode, "game.Item", loop)
        fails("items: id: expected a whole number", protobuf.encode, "game.Hero", { items = { { id = true } } })
        fails("rank: game.Rank has no such member", protobuf.encode, "game.Hero", { rank = 2 })
        fails("missing: id", protobuf.encode, "game.Item", {})
        fails("no game.Hero", protobuf.decode, "game.Hero", hero:sub(1, -2))
        fails("not registered", protobuf.decode, "game.Villain", "")
        fails("no descriptor set", protobuf.register, "\10\255")
    )lua"));
}

// The types must keep their schema alive, so `sp` is dropped and collected before they are used.
// Each row is checked in both directions, with extra text after the message to show that decode
// stops at its end. The Empty type knows no fields and so has to skip them all.
TEST_F(LuaModules, SprotoWritesAndReadsItsFormat) {
    MakeSprotoSchema();
    // Small numbers stand in the header as (n + 1) * 2: age 13 is 28, or 1C00. 32766 gives FEFF
    // and is the last that fits; 32767 moves to the data part, and the header holds 0. The price
    // is kept in hundredths: (182 + 1) * 2 is 6E01. Packing puts a mask before the nonzero bytes
    // of each eight: bytes 0, 4 and 6 make 51. Thirty full bytes are padded to four groups,
    // written as FF03. The long text has 500 full groups, too many for one such run.
    EXPECT_TRUE(Passes(lua, R"lua(
        local sp = core.newproto(schema)
        local person, data, empty = core.querytype(sp, "Person"), core.querytype(sp, "Data"), core.querytype(sp, "Empty")
        local tag, request = core.protocol(sp, "ask")
        same({ tag, { core.protocol(sp, 4) }, core.protocol(sp, 9), core.querytype(sp, "None") }, { 3, { "ping", nil, nil, true } })
        sp = nil
        collectgarbage()

        for _, case in ipairs {
            { request, { name = "Alice", age = 13, married = false }, "0300 0000 1C00 0200 05000000 416C696365" },
            { data, { flags = { false, true, false } }, "0200 0100 0000 03000000 000100" },
            { data, { number = 100000, big = -10000000000 }, "0300 0300 0000 0000 04000000 A0860100 08000000 001CF4ABFDFFFFFF" },
            { data, { price = 1.82 }, "0200 0B00 6E01" },
            { data, { numbers = {}, number = 32766, big = 32767 }, "0400 0000 0100 FEFF 0000 00000000 04000000 FF7F0000" },
            { data, { numbers = { -1, 2 ^ 32 } }, "0100 0000 11000000 08 FFFFFFFFFFFFFFFF 0000000001000000" },
            { data, { counts = { a = 1 } }, "0200 1100 0000 0F000000 0B000000 0200 0400 0000 01000000 61" },
        } do
            local type, value, bytes = case[1], case[2], unhex(case[3])
            same(core.encode(type, value), bytes)
            same({ core.decode(type, bytes .. "more") }, { value, #bytes })
            same({ core.decode(empty, bytes) }, { {}, #bytes })
        end
        local rich = { big = 9007199254740993LL, real = 0, reals = { 0.5, -2 }, texts = { "", "\0" },
                       people = { Bo = { name = "Bo", child = { age = -1 } }, Al = { name = "Al" } } }
        same(core.decode(data, core.encode(data, rich)), rich)

        same(core.pack(unhex "0800000003000200 19000000AA010000"), unhex "51080302 3119AA01")
        same(core.pack(("\138"):rep(30)), unhex "FF03" .. ("\138"):rep(30) .. "\0\0")
        local long = ("x"):rep(4000) .. ("\0y"):rep(20)
        same(core.unpack(core.pack(long)), long)

        local loop = {}
        loop.child = loop
        fails("nested deeper than 64", core.encode, person, loop)
        fails("child: age: expected a whole number", core.encode, person, { child = { age = 1.5 } })
        fails("end too early", core.decode, person, unhex "0100 0000 FFFFFFFF")
        fails("end too early", core.unpack, unhex "FF01 00")
    )lua"));
}

TEST_F(LuaModules, DamagedBytesGiveErrorsAndNothingWorse) {
    RunProtoc();
    MakeSprotoSchema();
    // For each byte, damage tries the message without it and with five other values in its place.
    // Some results are still valid, so it asks only that at least one is refused; a crash would
    // end the whole test. A damaged schema may load all the same, so its type is then used for
    // decoding and encoding as well.
    EXPECT_TRUE(Passes(lua, R"lua(
        local function damage(bytes, use)
            local refused = 0
            for i = 1, #bytes do
                for _, byte in ipairs { "", "\0", "\1", "\2", "\8", "\255" } do
                    if not pcall(use, bytes:sub(1, i - 1) .. byte .. bytes:sub(i + 1)) then refused = refused + 1 end
                end
            end
            assert(refused > 0)
        end
        local data = core.querytype(core.newproto(schema), "Data")
        local value = { numbers = { 1 }, reals = { 1 }, people = { Al = { name = "Al" } }, counts = { a = 1 } }
        local message = core.encode(data, value)
        damage(message, function(bytes) core.decode(data, bytes) end)
        damage(core.pack(message), core.unpack)
        damage(schema, function(bytes)
            local type = core.querytype(core.newproto(bytes), "Data")
            core.decode(type, message)
            core.encode(type, value)
        end)

        local protobuf = require "protobuf.c"
        protobuf.register(descriptors)
        damage(hero, function(bytes) protobuf.decode("game.Hero", bytes) end)

        -- LuaJIT keeps its own values in NaNs, so one from outside must not reach it as it is.
        local nan = require("pb").decode_double(unhex "0100000000 80FDFF")
        assert(type(nan) == "number" and nan ~= nan)
    )lua"));
}

}  // namespace
}  // namespace helvon
