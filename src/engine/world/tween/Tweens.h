#pragma once

// Moves and scales objects over a span of game time, eased. A tween belongs to its object: it ends, unfinished and
// without its callback, when the object goes, and a new tween of the same kind on the same object takes the place of
// the one that runs. The world runs them in its tween phase. Main thread only.

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/reflect/Ref.h"
#include "engine/scene/World.h"

namespace helvon {

class Transform;

enum class Ease { Linear, OutQuad, OutCubic, InOutQuad };

// What a tween does unless it is told otherwise: it starts fast and slows to a stop.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Where an eased tween stands after the share t (0 to 1) of its time.
float Eased(Ease ease, float t);

struct TweenOptions {
    Ease ease = kDefaultEase;
    std::function<void()> onComplete;  // After the last step, once.
};

class Tweens : public Service {
public:
    using Options = TweenOptions;

    // To a local position; an interface object keeps its anchors, so this moves its anchored position alike.
    static void Move(const Ref<Transform>& what, Vector3 to, float seconds, Options options = {});
    static void Scale(const Ref<Transform>& what, Vector3 to, float seconds, Options options = {});
    // Stops the object's tweens where they stand.
    static void Kill(const Ref<Transform>& what);
    static bool IsTweening(const Ref<Transform>& what);

    void OnPhase(Phase phase) override;

private:
    enum class Kind { Position, Scale };

    struct Tween {
        Ref<Transform> what;
        Kind kind;
        Vector3 from;
        Vector3 to;
        double start;
        double length;
        Options options;
    };

    static void Start(const Ref<Transform>& what, Kind kind, Vector3 to, float seconds, Options options);
    static void Apply(const Tween& tween, float eased);

    std::vector<Tween> running_;
};

}  // namespace helvon
