#pragma once

// One Lua state, with the standard libraries, the native modules and every class that the registry exports. Several
// may live at once. Lua may call native code that calls Lua again, and a state may be destroyed from inside one of its
// own callbacks: its handles are unset at once, and its memory goes when the outermost call returns. A Lua error
// arrives as an Error with the traceback. Main thread only.
//
// Where native code takes a Value, a plain table arrives as a copy (a list or a map), a table with a metatable as a
// handle that unboxes to a LuaTable, and a function as one that unboxes to a LuaFunction.

#include "script/LuaFunction.h"
#include "script/LuaTable.h"

namespace helvon {

class LuaFileLoader;
class LuaVm;

class LuaState {
public:
    using NativeFunction = std::function<Value(std::span<const Value>)>;

    // The loader serves DoFile and `require`. Without one, the state makes a plain one with no search paths.
    explicit LuaState(std::shared_ptr<LuaFileLoader> loader = nullptr);
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    LuaFileLoader& Loader() const { return *loader_; }

    // Gives what the chunk returns. Errors call the chunk by `name`.
    Value::List DoString(std::string_view source, std::string_view name = "chunk");
    // Runs a module path such as "Logic/Game", with or without ".lua".
    void DoFile(std::string_view fileName);

    // By a dotted global name, such as "Network.Start". Unset when there is none.
    LuaFunction GetFunction(std::string_view name);
    LuaTable GetTable(std::string_view name);
    LuaTable Globals();
    LuaTable NewTable();

    void SetGlobal(std::string_view name, const Value& value);
    // What the function throws becomes a Lua error.
    void SetFunction(std::string_view name, NativeFunction function);

    // For a state that plays beside the game and not in it: its `math.random` is Lua's own from here on, and takes
    // nothing from the world's generator.
    void KeepChanceOfItsOwn();

    void CollectGarbage();
    // How many Lua functions and tables native code holds.
    int HandleCount() const;

private:
    Value Find(std::string_view name, int luaType);

    std::shared_ptr<LuaFileLoader> loader_;
    std::shared_ptr<LuaVm> vm_;
};

}  // namespace helvon
