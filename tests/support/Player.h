#pragma once

// Plays the current world as a person would: through input events, on the stepped clock. Every action takes the
// frames that it needs and a short pause after. What cannot be done throws an Error that says why.
//
// A path is that of SceneObject::Find. Below its first step, "#3" stands for the third active child.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

struct Player {
    // Empty when no active object lies at the path.
    static Ref<SceneObject> TryFind(std::string_view path);
    static SceneObject& Find(std::string_view path);
    // The middle of an interface object, or where a camera shows any other.
    static Vector2 PointOf(const SceneObject& object);

    static void Press(Vector2 point);
    static void MoveTo(Vector2 point, int frames = 1);
    static void Release();

    // Lands on the screen, so a covered button does not get it.
    static void Tap(Vector2 point);
    static void Tap(std::string_view path) { Tap(PointOf(Find(path))); }
    // Presses at the first point, passes through the others and comes to rest before it lets go.
    static void Drag(const std::vector<Vector2>& points);
    // Lets go while still moving.
    static void Swipe(Vector2 from, Vector2 offset);
    // Taps an input field, replaces its text and presses Return.
    static void Enter(std::string_view path, const std::string& text);
    static void PressKey(KeyCode key);

    static void Wait(double seconds);
    // Says whether the condition came to hold within that much game time.
    [[nodiscard]] static bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // Active, and neither faded out nor scaled to nothing.
    static bool IsVisible(const SceneObject& object);
    static bool IsVisible(std::string_view path);
    // Of the object's input field, or of the first Text on or below it.
    static std::string TextOf(const SceneObject& object);
    static std::string TextOf(std::string_view path) { return TextOf(Find(path)); }
    static std::vector<Ref<SceneObject>> ActiveChildren(const SceneObject& object);

    // Writes a PNG. A world without a window gets one that needs no display.
    static void Screenshot(const std::string& file);
};

}  // namespace helvon
