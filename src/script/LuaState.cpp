/*
 * Owns a Lua state through a LuaVm and offers native code a way in: running sources, finding
 * globals by name and setting them. Whatever touches the lua_State does so inside a callback given
 * to LuaVm::Run, and results are turned into Values or handles before that callback ends. The
 * callbacks address slots from 1, so they count on starting with an empty stack. Files come from
 * the loader, which DoFile and the `require` set up here share.
 */
#include "script/LuaState.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "script/LuaClocks.h"
#include "script/LuaFileLoader.h"
#include "script/binding/Classes.h"
#include "script/binding/Instances.h"
#include "script/binding/LuaReference.h"
#include "script/binding/LuaVm.h"
#include "script/binding/Values.h"
#include "script/modules/Modules.h"

namespace helvon {
namespace {

// Only preloaded modules and the loader's files can be required: nothing comes from the machine's own Lua folders.
constexpr std::string_view kSetUpScript = R"(
    local log, read, missing = ...
    local concat, error, loadstring, select, tostring = table.concat, error, loadstring, select, tostring

    function print(...)
        local texts = { ... }
        for i = 1, select("#", ...) do texts[i] = tostring(texts[i]) end
        log(concat(texts, "\t"))
    end

    package.path, package.cpath = "", ""
    table.insert(package.loaders, 2, function(name)
        local file = name:gsub("%.lua$", ""):gsub("%.", "/") .. ".lua"
        local source = read(file)
        if not source then return missing(file) end
        local chunk, failure = loadstring(source, "@" .. file)
        return chunk or error(failure, 0)
    end)
)";

// Hands the loader to `require`. The script's own searcher goes second, right after the one for
// preloaded modules, and the emptied paths leave the standard searchers nothing to find. It turns
// "Logic.Game", "Logic/Game" and "Logic.Game.lua" alike into "Logic/Game.lua". The script keeps
// the library functions it needs as locals, so a game that later replaces `tostring` or `error`
// changes neither `print` nor `require`.
void RunSetUpScript(lua_State* L, const std::shared_ptr<LuaFileLoader>& loader) {
    using Text = const std::string&;
    lua::LoadChunk(L, kSetUpScript, "setup");
    // These become the script's `log, read, missing`, so their order must match its first line.
    // The last two hold the loader by shared pointer and so keep it alive for as long as Lua can
    // call them.
    lua::PushValue(L, Box(std::function([](Text text) { Log::Info(text); })));
    lua::PushValue(L, Box(std::function([loader](Text file) { return loader->ReadFile(file); })));
    lua::PushValue(L, Box(std::function([loader](Text file) { return loader->MissingFileMessage(file); })));
    lua_call(L, 3, 0);
}

}  // namespace

LuaState::LuaState(std::shared_ptr<LuaFileLoader> loader)
    : loader_(loader ? std::move(loader) : std::make_shared<LuaFileLoader>()), vm_(std::make_shared<LuaVm>()) {
    vm_->Run([this](lua_State* L) {
        // The standard libraries must come first, since the set-up script already uses `package`
        // and `table`.
        luaL_openlibs(L);
        lua::OpenClocks(L);
        lua::OpenIntegers(L);
        lua::OpenInstances(L);
        lua::OpenClasses(L);
        lua::OpenModules(L);
        RunSetUpScript(L, loader_);
    });
}

LuaState::~LuaState() {
    // Closed outright, because letting go of a shared pointer would end nothing while another
    // owner holds the LuaVm.
    vm_->Close();
}

Value::List LuaState::DoString(std::string_view source, std::string_view name) {
    Value::List results;
    vm_->Run([&](lua_State* L) {
        lua::LoadChunk(L, source, name);
        lua_call(L, 0, LUA_MULTRET);
        // The call has consumed the chunk, so the stack now holds its results and nothing else.
        results = lua::StackValues(L);
    });
    return results;
}

void LuaState::DoFile(std::string_view fileName) {
    const std::string name = LuaFileLoader::WithExtension(fileName);
    // The loader takes the name with or without its extension; only the chunk name and the message
    // need the full form.
    const std::optional<std::string> source = loader_->ReadFile(fileName);
    if (!source) throw Error("cannot open {}{}", name, loader_->MissingFileMessage(fileName));
    vm_->Run([&](lua_State* L) {
        lua::LoadChunk(L, *source, name);
        lua_call(L, 0, 0);
    });
}

Value LuaState::Find(std::string_view name, int luaType) {
    Value found;
    vm_->Run([&](lua_State* L) {
        // A game that forbids undeclared globals must not turn a question into an error.
        const std::vector<std::string> steps = Split(name, '.');
        // For "Network.Start", `Network` lands in slot 1, `Start` is pushed to slot 2 and then
        // replaces it. Only this first step is raw: later ones heed metatables, so inherited
        // members are found too.
        lua::PushString(L, steps.front());
        lua_rawget(L, LUA_GLOBALSINDEX);
        for (const std::string& step : std::span(steps).subspan(1)) {
            // A missing or plain value on the way leaves the result nil, which unboxes to an unset
            // handle.
            if (!lua_istable(L, 1)) return;
            lua_getfield(L, 1, step.c_str());
            lua_replace(L, 1);
        }
        // The type must match exactly, so GetFunction does not find a table that is merely
        // callable.
        if (lua_type(L, 1) == luaType) found = Value::OfShared(LuaVm::Of(L).Hold(L, 1));
    });
    return found;
}

LuaFunction LuaState::GetFunction(std::string_view name) {
    return Unbox<LuaFunction>(Find(name, LUA_TFUNCTION));
}

LuaTable LuaState::GetTable(std::string_view name) {
    return Unbox<LuaTable>(Find(name, LUA_TTABLE));
}

LuaTable LuaState::Globals() {
    return GetTable("_G");
}

LuaTable LuaState::NewTable() {
    LuaTable table;
    vm_->Run([&](lua_State* L) {
        lua_newtable(L);
        table = LuaTable(LuaVm::Of(L).Hold(L, 1));
    });
    return table;
}

void LuaState::SetGlobal(std::string_view name, const Value& value) {
    vm_->Run([&](lua_State* L) {
        // A raw write, so that a game's guard against undeclared globals does not stop native code
        // from adding one.
        lua::PushString(L, name);
        lua::PushValue(L, value);
        lua_rawset(L, LUA_GLOBALSINDEX);
    });
}

void LuaState::SetFunction(std::string_view name, NativeFunction function) {
    SetGlobal(name, detail::CallableValue(std::move(function)));
}

void LuaState::KeepChanceOfItsOwn() {
    vm_->Run([](lua_State* L) { lua::KeepChanceOfItsOwn(L); });
}

void LuaState::CollectGarbage() {
    vm_->Run([](lua_State* L) { lua_gc(L, LUA_GCCOLLECT, 0); });
}

int LuaState::HandleCount() const {
    return vm_->HandleCount();
}

}  // namespace helvon
