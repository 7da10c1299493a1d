/*
 * Moves a piece frame by frame, and can then hang it in a slot.
 */
#include "games/common/Glide.h"

#include "engine/scene/Time.h"

namespace helvon {

Task Glide::Move(Ref<Transform> piece, Vector3 target, Path path) {
    if (!piece || path.duration <= 0) co_return;
    // From height 0 to 3 with a lift of 1 over 0.5 seconds, the speed is 4 / 0.5 = 8 units a
    // second.
    const Vector3 velocity = (target + path.lift - piece->Position()) / static_cast<float>(path.duration);
    for (double left = path.duration;;) {
        const float frame = Time::DeltaTime();
        left -= frame;
        if (left < 0 || !piece) co_return;
        piece->SetPosition(piece->Position() + velocity * frame);
        co_await NextFrame();
    }
}

Task Glide::IntoSlot(Ref<Transform> piece, Ref<Transform> slot, Path path, std::function<void()> landed) {
    if (!slot) co_return;
    co_await Move(piece, slot->Position(), path);
    // Either object may have been destroyed during the glide; then `landed` is not called.
    if (!piece || !slot) co_return;
    piece->SetParent(slot, Keep::Local);
    piece->SetLocalPosition({});
    if (landed) landed();
}

}  // namespace helvon
