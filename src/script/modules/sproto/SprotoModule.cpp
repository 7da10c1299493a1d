#include "script/modules/Modules.h"
#include "script/modules/sproto/Codec.h"
#include "script/modules/sproto/Format.h"

namespace helvon::lua {
namespace {

using sproto::Schema;
using sproto::StructType;

constexpr const char* kSchema = "sproto schema";
constexpr const char* kType = "sproto type";

const Schema& CheckSchema(lua_State* L) {
    return *static_cast<const Schema*>(CheckOwner(L, 1, kSchema).get());
}

const StructType& CheckType(lua_State* L) {
    return *static_cast<const StructType*>(CheckOwner(L, 1, kType).get());
}

// The type keeps the schema at index 1 alive.
void PushType(lua_State* L, const StructType* type) {
    if (!type) return lua_pushnil(L);
    PushOwner(L, kType, std::shared_ptr<void>(CheckOwner(L, 1, kSchema), const_cast<StructType*>(type)));
}

int NewProto(lua_State* L) {
    PushOwner(L, kSchema, std::make_shared<Schema>(ExpectString(L, 1)));
    return 1;
}

int QueryType(lua_State* L) {
    const std::string_view name = ExpectString(L, 2);
    const StructType* found = nullptr;
    for (const StructType& type : CheckSchema(L).types) {
        if (type.name == name) found = &type;
    }
    PushType(L, found);
    return 1;
}

int FindProtocol(lua_State* L) {
    const bool byName = lua_type(L, 2) == LUA_TSTRING;
    for (const sproto::Protocol& protocol : CheckSchema(L).protocols) {
        if (byName ? protocol.name != ToString(L, 2) : protocol.tag != ExpectSigned(L, 2)) continue;
        byName ? PushInteger(L, protocol.tag) : PushString(L, protocol.name);
        PushType(L, protocol.request);
        PushType(L, protocol.response);
        lua_pushboolean(L, protocol.hasEmptyResponse);
        return 4;
    }
    lua_pushnil(L);
    return 1;
}

int Encode(lua_State* L) {
    lua_settop(L, 2);
    PushString(L, sproto::EncodeStruct(L, CheckType(L)));
    return 1;
}

int Decode(lua_State* L) {
    PushUnsigned(L, sproto::DecodeStruct(L, CheckType(L), ExpectString(L, 2)));
    return 2;
}

template <std::string (*kConvert)(std::string_view)>
int Convert(lua_State* L) {
    PushString(L, kConvert(ExpectString(L, 1)));
    return 1;
}

}  // namespace

int OpenSproto(lua_State* L) {
    constexpr luaL_Reg kFunctions[] = {
        {"newproto", &Guarded<NewProto>},
        {"querytype", &Guarded<QueryType>},
        {"protocol", &Guarded<FindProtocol>},
        {"encode", &Guarded<Encode>},
        {"decode", &Guarded<Decode>},
        {"pack", &Guarded<Convert<sproto::Pack>>},
        {"unpack", &Guarded<Convert<sproto::Unpack>>},
        {},
    };
    lua_newtable(L);
    luaL_register(L, nullptr, kFunctions);
    return 1;
}

}  // namespace helvon::lua
