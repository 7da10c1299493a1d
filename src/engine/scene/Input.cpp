/*
 * Turns a queue of raw events into one steady state per frame. Feed only appends; the Input phase
 * applies events up to and including the first change of the button, and leaves the rest for later
 * frames. The getters read the result, so they agree with each other until the next Input phase.
 */
#include "engine/scene/Input.h"

#include <deque>

#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

using Kind = InputEvent::Kind;

unsigned BitOf(KeyCode key) {
    return 1U << static_cast<int>(key);
}

struct InputState : Service {
    std::deque<InputEvent> pending;
    Vector2 position;
    Vector2 delta;
    Vector2 scroll;
    bool held = false;
    bool changed = false;  // The button went down or up in this frame.
    unsigned keysHeld = 0;
    unsigned keysPressed = 0;
    std::vector<InputEvent> typed;

    void OnPhase(Phase phase) override {
        if (phase != Phase::Input) return;
        const Vector2 before = position;
        // What belongs to a single frame is reset before any event is applied; `held`, `keysHeld`
        // and `position` carry over. Were `changed` left set, the loop below would apply nothing.
        scroll = {};
        changed = false;
        keysPressed = 0;
        typed.clear();
        // The frame ends with a press or release, so that it is seen at the place where it happened.
        for (; !pending.empty() && !changed; pending.pop_front()) Apply(pending.front());
        // A press may land far from the last known position, as a finger does, and that jump is
        // not a drag. A move from 10 to 50 that ends in a press gives 0, one that ends in a
        // release gives 40.
        delta = held && changed ? Vector2{} : position - before;
    }

    void Apply(const InputEvent& event) {
        switch (event.kind) {
            case Kind::PointerDown:
            case Kind::PointerUp:
                // Compared before `held` is overwritten. A second PointerDown while the button is
                // held changes nothing, so it does not end the frame's events.
                changed = held != (event.kind == Kind::PointerDown);
                held = event.kind == Kind::PointerDown;
                [[fallthrough]];
            case Kind::PointerMove: position = event.position; break;
            case Kind::Scroll: scroll += event.scroll; break;
            case Kind::KeyUp: keysHeld &= ~BitOf(event.key); break;
            case Kind::KeyDown:
                // Uses `keysHeld` from before this event, so a repeated KeyDown of a held key does
                // not count as a new press. It still goes into `typed`, where repeats are wanted
                // for editing text.
                keysPressed |= BitOf(event.key) & ~keysHeld;
                keysHeld |= BitOf(event.key);
                [[fallthrough]];
            case Kind::Text: typed.push_back(event); break;
        }
    }
};

InputState& State() {
    return World::Current().Get<InputState>();
}

}  // namespace

void Input::Feed(InputEvent event) {
    State().pending.push_back(std::move(event));
}

bool Input::HasPending() {
    return !State().pending.empty();
}

Vector2 Input::MousePosition() {
    return State().position;
}

Vector2 Input::MouseDelta() {
    return State().delta;
}

Vector2 Input::ScrollDelta() {
    return State().scroll;
}

bool Input::GetMouseButton() {
    return State().held;
}

bool Input::GetMouseButtonDown() {
    return State().held && State().changed;
}

bool Input::GetMouseButtonUp() {
    return !State().held && State().changed;
}

std::optional<Touch> Input::FirstTouch() {
    const InputState& state = State();
    // In the frame of the release `held` is already false, and `changed` keeps the touch alive for
    // its Ended phase.
    if (!state.held && !state.changed) return std::nullopt;
    TouchPhase phase = state.delta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    // A press or release outranks movement: a finger lifted while moving reports Ended, with its
    // last delta.
    if (state.changed) phase = state.held ? TouchPhase::Began : TouchPhase::Ended;
    return Touch{0, phase, state.position, state.delta};
}

bool Input::GetKeyDown(KeyCode key) {
    return (State().keysPressed & BitOf(key)) != 0;
}

const std::vector<InputEvent>& Input::Typed() {
    // The list is cleared in the next Input phase, so a caller that needs the events longer must
    // copy them.
    return State().typed;
}

REFLECT(Input) {
    type.property("mousePosition", &Input::MousePosition, Lua)
        .property("touchCount", &Input::TouchCount, Lua)
        .method("GetMouseButton", &Input::GetMouseButton, Lua)
        .method("GetMouseButtonDown", &Input::GetMouseButtonDown, Lua)
        .method("GetMouseButtonUp", &Input::GetMouseButtonUp, Lua);
}

}  // namespace helvon
