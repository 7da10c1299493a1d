#pragma once

// Owns the one state in which the Lua game runs. The state exists from the manager's creation, but holds nothing of
// the game until the content updater calls InitStart. A Lua error reaches the caller as an Error. The game may call
// Close and Init from inside Lua. Main thread only.

#include <optional>

#include "script/LuaState.h"
#include "shell/facade/Base.h"

namespace helvon {

class LuaDriver;
class LuaLoader;

class LuaManager : public Manager {
public:
    // Makes a new state, in place of any that there is.
    void Init();
    // Runs Main.lua and its function Main; from then on the game hears of every frame.
    void InitStart();
    void Close();

    // Throws when there is no state.
    LuaState& State() const;

    void DoFile(std::string_view fileName) const { State().DoFile(fileName); }
    // By a dotted global name. Gives nothing when there is no such function, or no state.
    std::optional<Value::List> TryCallFunction(std::string_view name, const Value::List& arguments = {}) const;
    Value::List CallFunction(std::string_view name, const Value::List& arguments = {}) const {
        return TryCallFunction(name, arguments).value_or(Value::List());
    }
    void LuaGC() const;

protected:
    void OnCreate() override { Init(); }

private:
    std::unique_ptr<LuaState> lua_;
    std::shared_ptr<LuaLoader> loader_;
    Ref<LuaDriver> loop_;
};

}  // namespace helvon
