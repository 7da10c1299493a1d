#include <bit>

#include "script/modules/Modules.h"
#include "script/modules/Wire.h"

namespace helvon::lua {
namespace {

constexpr int kDigitBits = 7;
constexpr uint8_t kMore = 0x80;
constexpr int kWireTypeBits = 3;
constexpr uint32_t kLargestWireType = 5;
constexpr uint32_t kLargestField = (1 << 29) - 1;

void AppendVarint(std::string& bytes, uint64_t number) {
    for (; number >= kMore; number >>= kDigitBits) bytes += static_cast<char>(number | kMore);
    bytes += static_cast<char>(number);
}

uint64_t ReadVarint(WireReader& reader) {
    uint64_t number = 0;
    for (int shift = 0; shift < 64; shift += kDigitBits) {
        const uint64_t digit = reader.Fixed(1);
        number |= (digit & ~uint64_t{kMore}) << shift;
        if (digit < kMore) return number;
    }
    throw Error("the varint is longer than ten bytes");
}

template <class T>
void PushWhole(lua_State* L, T number) {
    std::is_signed_v<T> ? PushInteger(L, number) : PushUnsigned(L, number);
}

// Each kind writes the arguments on the stack, and pushes what it reads.

template <class T>
struct Varint {
    static void Write(lua_State* L, std::string& bytes) { AppendVarint(bytes, ExpectInteger<T>(L, 1)); }
    static void Read(lua_State* L, WireReader& reader) { PushWhole(L, static_cast<T>(ReadVarint(reader))); }
};

template <class T>
struct ZigZag {
    static void Write(lua_State* L, std::string& bytes) {
        const int64_t number = ExpectInteger<T>(L, 1);
        AppendVarint(bytes, (static_cast<uint64_t>(number) << 1) ^ static_cast<uint64_t>(number >> 63));
    }
    static void Read(lua_State* L, WireReader& reader) {
        const auto bits = static_cast<std::make_unsigned_t<T>>(ReadVarint(reader));
        PushWhole(L, static_cast<T>((bits >> 1) ^ (0 - (bits & 1))));
    }
};

template <class T>
struct Fixed {
    static void Write(lua_State* L, std::string& bytes) {
        AppendLittleEndian(bytes, ExpectInteger<T>(L, 1), sizeof(T));
    }
    static void Read(lua_State* L, WireReader& reader) { PushWhole(L, static_cast<T>(reader.Fixed(sizeof(T)))); }
};

template <class T, class Bits>
struct Real {
    static void Write(lua_State* L, std::string& bytes) {
        AppendLittleEndian(bytes, std::bit_cast<Bits>(static_cast<T>(ExpectNumber(L, 1))), sizeof(T));
    }
    static void Read(lua_State* L, WireReader& reader) {
        lua_pushnumber(L, std::bit_cast<T>(static_cast<Bits>(reader.Fixed(sizeof(T)))));
    }
};

struct Bytes {
    static void Write(lua_State* L, std::string& bytes) {
        const std::string_view block = ExpectString(L, 1);
        AppendVarint(bytes, block.size());
        bytes += block;
    }
    static void Read(lua_State* L, WireReader& reader) { PushString(L, reader.Take(ReadVarint(reader))); }
};

struct Tag {
    static void Check(uint64_t field, uint64_t wireType) {
        if (field == 0 || field > kLargestField || wireType > kLargestWireType) {
            throw Error("there is no tag for field {} with wire type {}", field, wireType);
        }
    }
    static void Write(lua_State* L, std::string& bytes) {
        const uint64_t field = ExpectUnsigned(L, 1);
        const uint64_t wireType = ExpectUnsigned(L, 2);
        Check(field, wireType);
        AppendVarint(bytes, field << kWireTypeBits | wireType);
    }
    static void Read(lua_State* L, WireReader& reader) {
        const uint64_t tag = ReadVarint(reader);
        const uint64_t field = tag >> kWireTypeBits;
        const uint64_t wireType = tag - (field << kWireTypeBits);
        Check(field, wireType);
        PushUnsigned(L, field);
        PushUnsigned(L, wireType);
    }
};

template <class Kind>
int Encode(lua_State* L) {
    std::string bytes;
    Kind::Write(L, bytes);
    PushString(L, bytes);
    return 1;
}

template <class Kind>
int Decode(lua_State* L) {
    const std::string_view bytes = ExpectString(L, 1);
    const uint64_t position = lua_isnoneornil(L, 2) ? 1 : ExpectUnsigned(L, 2);
    if (position == 0) throw Error("positions count from 1");
    const int top = lua_gettop(L);
    WireReader reader(bytes);
    reader.Take(position - 1);
    Kind::Read(L, reader);
    PushUnsigned(L, bytes.size() - reader.Left() + 1);
    return lua_gettop(L) - top;
}

template <class Kind>
void AddKind(lua_State* L, const std::string& name) {
    lua_pushcfunction(L, &Guarded<Encode<Kind>>);
    lua_setfield(L, -2, ("encode_" + name).c_str());
    lua_pushcfunction(L, &Guarded<Decode<Kind>>);
    lua_setfield(L, -2, ("decode_" + name).c_str());
}

}  // namespace

int OpenPb(lua_State* L) {
    lua_newtable(L);
    AddKind<Varint<uint32_t>>(L, "uint32");
    AddKind<Varint<uint64_t>>(L, "uint64");
    AddKind<Varint<int32_t>>(L, "int32");
    AddKind<Varint<int64_t>>(L, "int64");
    AddKind<ZigZag<int32_t>>(L, "sint32");
    AddKind<ZigZag<int64_t>>(L, "sint64");
    AddKind<Fixed<uint32_t>>(L, "fixed32");
    AddKind<Fixed<uint64_t>>(L, "fixed64");
    AddKind<Fixed<int32_t>>(L, "sfixed32");
    AddKind<Fixed<int64_t>>(L, "sfixed64");
    AddKind<Real<float, uint32_t>>(L, "float");
    AddKind<Real<double, uint64_t>>(L, "double");
    AddKind<Bytes>(L, "bytes");
    AddKind<Tag>(L, "tag");
    return 1;
}

}  // namespace helvon::lua
