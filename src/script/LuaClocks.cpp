/*
 * Swaps five functions of Lua's os and math libraries for ones that ask the current world. Each
 * replacement keeps the original as its first upvalue and passes the call on to it when no world
 * exists. The two chance functions also pass it on when a flag in the state's registry says so.
 * OpenClocks needs the standard libraries to be open already, since it takes the originals from
 * their tables.
 */
#include "script/LuaClocks.h"

#include <cmath>
#include <ctime>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "script/binding/LuaApi.h"

namespace helvon::lua {
namespace {

constexpr const char* kOwnChance = "helvon.ownChance";

// The flag belongs to one Lua state; where it was never set, the registry gives nil, which reads
// as false.
bool HasChanceOfItsOwn(lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, kOwnChance);
    const bool isOwn = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return isOwn;
}

// Lua's own function, for a call outside a world.
int CallLuasOwn(lua_State* L) {
    // lua_call wants the function below its arguments. With two arguments the stack is then three
    // high, hence the minus one.
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    // The call has consumed the function and its arguments, so what remains on the stack is
    // exactly the results.
    return lua_gettop(L);
}

Clock& WorldClock() {
    return World::Current().GetClock();
}

int64_t Now() {
    return WorldClock().UnixMilliseconds() / 1000;
}

int ZoneOffsetAt(int64_t seconds) {
    return WorldClock().ZoneOffset(seconds * 1000);
}

// Reads one field of the table at index 1. A negative fallback marks the field as required, and
// its absence raises a Lua error. A string that reads as a number is accepted, as lua_isnumber
// allows it.
int DateField(lua_State* L, const char* key, int fallback) {
    lua_getfield(L, 1, key);
    const bool isNumber = lua_isnumber(L, -1) != 0;
    const auto value = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    if (isNumber) return value;
    if (fallback < 0) return luaL_error(L, "field '%s' missing in date table", key);
    return fallback;
}

int Time(lua_State* L) {
    if (!World::Exists()) return CallLuasOwn(L);
    if (lua_isnoneornil(L, 1)) {
        lua_pushnumber(L, static_cast<double>(Now()));
        return 1;
    }
    luaL_checktype(L, 1, LUA_TTABLE);
    constexpr int kNoon = 12;
    std::tm parts{};
    parts.tm_year = DateField(L, "year", -1) - 1900;
    parts.tm_mon = DateField(L, "month", -1) - 1;
    parts.tm_mday = DateField(L, "day", -1);
    parts.tm_hour = DateField(L, "hour", kNoon);
    parts.tm_min = DateField(L, "min", 0);
    parts.tm_sec = DateField(L, "sec", 0);
    // The fields are those of the world's zone, whose offset is known at an instant, not at a local time.
    const int64_t local = timegm(&parts);
    // The first offset is taken as if the local time were UTC, the second at the instant this
    // yields. Say the offset rises from 3600 to 7200 at 01:00 UTC and the fields say 01:30: the
    // guess is 23:30 the day before, where the offset is 3600, so the result is 00:30 UTC, which
    // is right.
    const int64_t guess = local - ZoneOffsetAt(local);
    lua_pushnumber(L, static_cast<double>(local - ZoneOffsetAt(guess)));
    return 1;
}

void SetField(lua_State* L, const char* key, int value) {
    lua_pushinteger(L, value);
    lua_setfield(L, -2, key);
}

int Date(lua_State* L) {
    if (!World::Exists()) return CallLuasOwn(L);
    std::string_view format = luaL_optstring(L, 1, "%c");
    const int64_t instant = lua_isnoneornil(L, 2) ? Now() : static_cast<int64_t>(luaL_checknumber(L, 2));
    const bool isUtc = format.starts_with('!');
    if (isUtc) format.remove_prefix(1);
    const int offset = isUtc ? 0 : ZoneOffsetAt(instant);
    // Shifting the instant and then splitting it as UTC gives the fields of the world's zone
    // without consulting the machine's.
    const std::time_t shifted = instant + offset;
    std::tm parts{};
    // Fails when the year does not fit the tm structure.
    if (!gmtime_r(&shifted, &parts)) return luaL_error(L, "the time %f cannot be shown as a date", lua_tonumber(L, 2));

    if (format.starts_with("*t")) {
        lua_createtable(L, 0, 9);
        // The C structure counts years from 1900 and months, weekdays and days of the year from 0,
        // while Lua counts the last three from 1, with Sunday as weekday 1.
        SetField(L, "year", parts.tm_year + 1900);
        SetField(L, "month", parts.tm_mon + 1);
        SetField(L, "day", parts.tm_mday);
        SetField(L, "hour", parts.tm_hour);
        SetField(L, "min", parts.tm_min);
        SetField(L, "sec", parts.tm_sec);
        SetField(L, "wday", parts.tm_wday + 1);
        SetField(L, "yday", parts.tm_yday + 1);
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "isdst");
        return 1;
    }
    // strftime knows only the zone of the machine, so the offset is written here.
    parts.tm_gmtoff = offset;
    parts.tm_zone = isUtc ? "UTC" : "";
    const std::string pattern(format);
    char text[256];
    // A length of 0 also comes back when the text does not fit the buffer; Lua then gets an empty
    // string and the buffer is not read.
    const size_t length = pattern.empty() ? 0 : std::strftime(text, sizeof text, pattern.c_str(), &parts);
    lua_pushlstring(L, text, length);
    return 1;
}

int ClockSeconds(lua_State* L) {
    if (!World::Exists()) return CallLuasOwn(L);
    lua_pushnumber(L, WorldClock().RealTime());
    return 1;
}

int RandomNumber(lua_State* L) {
    if (!World::Exists() || HasChanceOfItsOwn(L)) return CallLuasOwn(L);
    // Drawn before the arguments are looked at, so a call that fails on them still uses up one
    // number.
    const double fraction = Random::Number();
    int64_t low = 1;
    int64_t high = 0;
    switch (lua_gettop(L)) {
        case 0: lua_pushnumber(L, fraction); return 1;
        case 1: high = luaL_checkinteger(L, 1); break;
        case 2:
            low = luaL_checkinteger(L, 1);
            high = luaL_checkinteger(L, 2);
            break;
        default: return luaL_error(L, "wrong number of arguments");
    }
    // The argument count doubles as the position of the upper bound, which the error message
    // names.
    luaL_argcheck(L, low <= high, lua_gettop(L), "interval is empty");
    const auto width = static_cast<double>(high - low + 1);
    // For 3 to 7 the width is 5, so a fraction of 0.5 gives 3 + floor(2.5) = 5. The fraction has
    // to stay below 1 for the upper bound to hold.
    lua_pushnumber(L, static_cast<double>(low + static_cast<int64_t>(std::floor(fraction * width))));
    return 1;
}

int RandomSeed(lua_State* L) {
    if (!World::Exists() || HasChanceOfItsOwn(L)) return CallLuasOwn(L);
    // Goes through a signed integer because converting a negative double straight to an unsigned
    // type is undefined.
    Random::Seed(static_cast<uint64_t>(static_cast<int64_t>(luaL_checknumber(L, 1))));
    return 0;
}

// The original is on top of the stack when the closure is made, which turns it into the upvalue
// that CallLuasOwn calls.
void Replace(lua_State* L, const char* library, const char* name, lua_CFunction function) {
    lua_getglobal(L, library);
    lua_getfield(L, -1, name);
    lua_pushcclosure(L, function, 1);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

}  // namespace

void KeepChanceOfItsOwn(lua_State* L) {
    lua_pushboolean(L, 1);
    lua_setfield(L, LUA_REGISTRYINDEX, kOwnChance);
}

void OpenClocks(lua_State* L) {
    Replace(L, "os", "time", &Guarded<Time>);
    Replace(L, "os", "date", &Guarded<Date>);
    Replace(L, "os", "clock", &Guarded<ClockSeconds>);
    Replace(L, "math", "random", &Guarded<RandomNumber>);
    Replace(L, "math", "randomseed", &Guarded<RandomSeed>);
}

}  // namespace helvon::lua
