#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "engine/scene/Transform.h"

namespace helvon {

// A piece moving to a place over time. Its velocity is fixed at the start, aimed a little past the place (the lift),
// and each frame moves it by velocity x frame time until the time is used up; the frame that uses it up does not move
// it. So a piece falls for the whole duration whatever the frame rate, and lands at about the lift above its place.
// Start a glide on the component that owns the piece: it stops with that component's object.
class Glide {
public:
    struct Path {
        Vector3 lift;           // In world units.
        double duration = 0.5;  // Seconds of game time.
    };

    // Ends early, without an error, when the piece is destroyed on the way.
    static Task Move(Ref<Transform> piece, Vector3 target, Path path);
    // Glides to the slot's place in the world, then becomes the slot's child at its local origin and calls `landed`.
    static Task IntoSlot(Ref<Transform> piece, Ref<Transform> slot, Path path, std::function<void()> landed = {});
};

}  // namespace helvon
