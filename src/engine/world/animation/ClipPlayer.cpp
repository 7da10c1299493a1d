/*
 * Keeps the list of playing animations and advances them by the frame's time in the Clips phase.
 */
#include "engine/world/animation/ClipPlayer.h"

#include "engine/core/Guard.h"
#include "engine/scene/Time.h"
#include "engine/world/animation/Animation.h"

namespace helvon {

void ClipPlayer::Add(Animation& animation) {
    playing_.emplace_back(&animation);
}

void ClipPlayer::Remove(Animation& animation) {
    // References that have become null are dropped along the way.
    std::erase_if(playing_, [&](const Ref<Animation>& other) { return !other || other.Get() == &animation; });
}

void ClipPlayer::OnPhase(Phase phase) {
    if (phase != Phase::Clips) return;
    const float seconds = Time::DeltaTime();
    // Events may enable, disable or destroy animations.
    const std::vector<Ref<Animation>> walk = playing_;
    // The copy keeps the loop valid while playing_ changes; the test below passes over animations
    // disabled or destroyed meanwhile.
    for (const Ref<Animation>& animation : walk) {
        if (animation && animation->IsActiveAndEnabled()) Guard([&] { animation->Advance(seconds); });
    }
}

}  // namespace helvon
