/*
 * Runs position and scale tweens on transforms, driven by the world's game clock. Start records
 * the current value, the target and the start time; OnPhase then computes the elapsed share for
 * each running tween, eases it and writes the blended value. Finished tweens leave the list before
 * their callbacks run.
 */
#include "engine/world/tween/Tweens.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace helvon {
namespace {

double Now() {
    return World::Current().GetClock().GameTime();
}

}  // namespace

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        // The two halves meet at 0.5: a share of 0.25 gives 0.125, and 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

void Tweens::Move(const Ref<Transform>& what, Vector3 to, float seconds, Options options) {
    Start(what, Kind::Position, to, seconds, std::move(options));
}

void Tweens::Scale(const Ref<Transform>& what, Vector3 to, float seconds, Options options) {
    Start(what, Kind::Scale, to, seconds, std::move(options));
}

// The object must exist, as its present value is read as the starting point. A replaced tween is
// dropped without its callback, and the new one goes on from where it stood.
void Tweens::Start(const Ref<Transform>& what, Kind kind, Vector3 to, float seconds, Options options) {
    Tweens& tweens = World::Current().Get<Tweens>();
    std::erase_if(tweens.running_, [&](const Tween& tween) { return tween.what == what && tween.kind == kind; });
    const Vector3 from = kind == Kind::Position ? what->LocalPosition() : what->LocalScale();
    // A negative time becomes 0, and such a tween jumps to its target in the next tween phase.
    tweens.running_.push_back({what, kind, from, to, Now(), std::max(0.0F, seconds), std::move(options)});
}

void Tweens::Kill(const Ref<Transform>& what) {
    if (Tweens* tweens = World::Current().Find<Tweens>())
        std::erase_if(tweens->running_, [&](const Tween& tween) { return tween.what == what; });
}

bool Tweens::IsTweening(const Ref<Transform>& what) {
    const Tweens* tweens = World::Current().Find<Tweens>();
    return tweens && std::ranges::any_of(tweens->running_, [&](const Tween& tween) { return tween.what == what; });
}

void Tweens::Apply(const Tween& tween, float eased) {
    const Vector3 value = tween.from + (tween.to - tween.from) * eased;
    if (tween.kind == Kind::Position)
        tween.what->SetLocalPosition(value);
    else
        tween.what->SetLocalScale(value);
}

void Tweens::OnPhase(Phase phase) {
    if (phase != Phase::Tweens) return;
    const double now = Now();
    std::vector<std::function<void()>> finished;
    for (size_t index = 0; index < running_.size();) {
        Tween& tween = running_[index];
        // A length of 0 counts as finished, which also avoids dividing by it. Started at 10 with
        // length 2, a tween at time 11 has share 0.5, which OutQuad turns into 0.75.
        const double share = tween.length <= 0 ? 1 : (now - tween.start) / tween.length;
        const bool done = !tween.what || Clock::Reached(share, 1);
        if (tween.what) Apply(tween, done ? 1 : Eased(tween.options.ease, static_cast<float>(share)));
        if (!done) {
            // The index advances only past a tween that stays; after an erase the next one has
            // moved into this place.
            ++index;
            continue;
        }
        // Moved out before the erase destroys the tween. If the object is gone, the callback is
        // dropped.
        if (tween.what && tween.options.onComplete) finished.push_back(std::move(tween.options.onComplete));
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Last, so that a callback may start tweens of its own.
    for (const std::function<void()>& callback : finished) callback();
}

}  // namespace helvon
