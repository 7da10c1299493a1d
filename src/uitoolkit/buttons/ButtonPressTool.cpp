/*
 * Calls Lua on press, on each repeat and on release of a held button. The press resets the timers,
 * OnUpdate counts them up frame by frame and repeats whenever the current gap has passed, and the
 * release or SetPointDown stops it.
 */
#include "uitoolkit/buttons/ButtonPressTool.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"

namespace helvon {
namespace {

// The gap between repeats, by how long they have been coming.
float GapAfter(float totalTime, float gap) {
    // Tested from the longest hold down, so the first match is the right one: 5.5 seconds give
    // 0.1. Below 3 seconds the gap stays as the press set it.
    if (totalTime >= 8) return ButtonPressTool::EIGHT_TO_AFTER;
    if (totalTime >= 5) return ButtonPressTool::FIVE_TO_SEVEN;
    if (totalTime >= 3) return ButtonPressTool::THREE_TO_FOUR;
    return gap;
}

}  // namespace

void ButtonPressTool::OnPointerDown(const PointerEvent&) {
    CallLua(mLuaFunction1);
    isPointDown = true;
    lastInvokeTime = Time::GameTime();
    time = 0;
    totalTime = 0;
    pressGap = ONE_TO_TWO;
}

void ButtonPressTool::OnUpdate() {
    // The press time is not moved on here, so the interval is a single wait before the timers
    // begin to count.
    if (!isPointDown || Time::GameTime() - lastInvokeTime <= interval) return;
    time += Time::DeltaTime();
    totalTime += Time::DeltaTime();
    pressGap = GapAfter(totalTime, pressGap);
    if (time < pressGap) return;
    CallLua(mLuaFunction2);
    // Starts again from zero without carrying over the excess, so a frame brings at most one
    // repeat. At 60 frames a second, the gap of 0.02 means every second frame.
    time = 0;
}

void ButtonPressTool::OnPointerUp(const PointerEvent&) {
    // There is no test for a running hold, so Lua hears the release even after SetPointDown has
    // ended the repeats.
    isPointDown = false;
    CallLua(mLuaFunction3);
    TellGuide();
}

REFLECT(ButtonPressTool, PressButton) {
    using Self = ButtonPressTool;
    // The defaults let Lua call both handlers without an event.
    type.method("SetPointDown", &Self::SetPointDown, Lua)
        .extension(
            "OnPointerDown", [](Self& self, const PointerEvent& event) { self.OnPointerDown(event); }, Lua)
        .defaults(PointerEvent{})
        .extension(
            "OnPointerUp", [](Self& self, const PointerEvent& event) { self.OnPointerUp(event); }, Lua)
        .defaults(PointerEvent{});
}

}  // namespace helvon
