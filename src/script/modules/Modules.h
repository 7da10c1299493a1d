#pragma once

// The native Lua modules. Besides lpeg, bit, socket.core, cjson and cjson.safe, which come from libraries, there are
// the three below. In these, a 64-bit integer is a Lua number where that is exact and a boxed one otherwise, and its
// decimal text passes for it. Bad bytes, values of the wrong type and nesting deeper than 64 raise a Lua error;
// unknown fields are skipped.

#include "script/binding/LuaApi.h"

namespace helvon::lua {

// Puts them all into package.loaded.
void OpenModules(lua_State* L);

// "pb", the wire primitives of protocol buffers. For each kind, encode_<kind>(value) gives the bytes, and
// decode_<kind>(bytes, [position]) gives the value and the next position, counted from 1. The kinds are uint32, uint64,
// int32, int64, sint32, sint64, fixed32, fixed64, sfixed32, sfixed64, float, double, bytes (with their length before
// them) and tag (two values: field number and wire type).
int OpenPb(lua_State* L);

// "protobuf.c": register(descriptorSet), encode(typeName, table) and decode(typeName, bytes). An enumeration's member
// is given by name or number and comes back by name. Decoding fills in defaults, except for messages and the members
// of a oneof.
int OpenProtobuf(lua_State* L);

// "sproto.core": newproto(schema), querytype(sp, name), encode(type, table), decode(type, bytes), pack(bytes) and
// unpack(bytes). decode also gives the number of bytes that it used. protocol(sp, tagOrName) gives the name for a tag
// or the tag for a name, the types of request and response, and whether an empty response is sent.
int OpenSproto(lua_State* L);

}  // namespace helvon::lua
