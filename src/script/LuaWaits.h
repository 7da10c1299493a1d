#pragma once

#include "engine/reflect/Ref.h"

namespace helvon {

class Component;
class LuaState;

// Gives Lua code that pauses its global functions. The waits are tasks of `host`, and end with them.
//
// - StartCoroutine(fn, ...) runs fn at once, up to its first wait, and gives the coroutine; it also starts a step
//   function.
// - StopCoroutine(co): the coroutine, or step function, is never resumed again.
// - WrapLuaCoroutine(fn) gives a function that starts fn as a coroutine.
// - WaitForSeconds(seconds), WaitForFixedUpdate() and WaitForEndOfFrame() wait as they say.
// - Yield(), or Yield with a number, waits for the next frame.
// - Yield(x) waits for a coroutine, a step function, or anything else that has `isDone`.
//
// An error in a coroutine is logged with its traceback and ends only that coroutine.
void OpenWaitHelpers(LuaState& state, Ref<Component> host);

}  // namespace helvon
