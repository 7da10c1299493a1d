#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "script/binding/LuaApi.h"

namespace helvon {

class LuaReference;

// The machine behind a LuaState. Every way from native code into Lua leads through Run, which keeps the machine alive
// until the outermost call has returned.
class LuaVm : public std::enable_shared_from_this<LuaVm> {
public:
    static LuaVm& Of(lua_State* L);

    LuaVm();
    ~LuaVm() { Close(); }
    LuaVm(const LuaVm&) = delete;
    LuaVm& operator=(const LuaVm&) = delete;

    bool IsOpen() const { return open_; }
    void Close();

    // Runs `body` on an empty stack. A Lua error leaves as an Error with the traceback.
    void Run(const std::function<void(lua_State*)>& body);

    // The same Lua value gives the same reference for as long as anyone holds it.
    std::shared_ptr<LuaReference> Hold(lua_State* L, int index);
    int HandleCount() const { return static_cast<int>(references_.size()); }

private:
    friend class LuaReference;

    void Release(const void* identity, int slot);
    void FreeWhenIdle();

    lua_State* state_;
    int tracebackSlot_ = LUA_NOREF;
    int bodySlot_ = LUA_NOREF;
    int depth_ = 0;
    bool open_ = true;
    std::unordered_map<const void*, std::weak_ptr<LuaReference>> references_;
};

}  // namespace helvon
