#pragma once

// What the player does, as one state for each frame. The window or a test feeds raw events; they take effect in the
// input step of a frame. A press and its release never fall into the same frame, however fast they come.
//
// Positions are screen pixels from the lower left corner. The primary mouse button is also the first touch.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace helvon {

// Escape is the phone's back key. The letters serve development keys, which a phone does not have.
// clang-format off
enum class KeyCode {
    Escape, Home, End, Return, Backspace, Delete, Left, Right,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
// clang-format on

struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, Scroll, KeyDown, KeyUp, Text };

    Kind kind = Kind::PointerMove;
    Vector2 position;  // Of the pointer events.
    Vector2 scroll;    // In notches of the wheel; up is positive.
    KeyCode key = KeyCode::Escape;
    std::string text;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

struct Input {
    static void Feed(InputEvent event);
    // Whether fed events still wait for their frame.
    static bool HasPending();

    static Vector2 MousePosition();
    static Vector2 MouseDelta();
    static Vector2 ScrollDelta();
    // The primary button: held, pressed in this frame, released in this frame.
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    static bool GetMouseButtonUp();

    // There is a touch from the frame of the press up to and including that of the release.
    static std::optional<Touch> FirstTouch();
    static int TouchCount() { return FirstTouch() ? 1 : 0; }

    static bool GetKeyDown(KeyCode key);
    // This frame's KeyDown and Text events, in their order.
    static const std::vector<InputEvent>& Typed();
};

}  // namespace helvon
