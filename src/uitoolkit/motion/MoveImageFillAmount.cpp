/*
 * Raises an image's fill amount at an even rate. StartMove stores the range and the time, and
 * OnUpdate adds a share each frame until the end is reached or the time has run out.
 */
#include "uitoolkit/motion/MoveImageFillAmount.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"

namespace helvon {

void MoveImageFillAmount::OnCreate() {
    if (!image) image = GetComponent<Image>();
}

void MoveImageFillAmount::StartMove(float s, float e, float length) {
    start = s;
    end = e;
    time = length;
    startTime = Time::GameTime();
    isMoving = true;
    // Takes the lower of the two: with s at 0.5, a fill of 0.9 drops to 0.5, while one of 0.2
    // stays.
    image->SetFillAmount(std::min(s, image->GetFillAmount()));
}

// Leaves isMoving alone, so a running move goes on from 0.
void MoveImageFillAmount::Reset() const {
    if (image) image->SetFillAmount(0);
}

void MoveImageFillAmount::SetFillAmount(float progress) {
    isMoving = false;
    image->SetFillAmount(progress);
}

void MoveImageFillAmount::OnUpdate() {
    if (!isMoving || !image) return;
    // Avoids the division by zero below; SetFillAmount also ends the move.
    if (time == 0) return SetFillAmount(end);
    // From 0.2 to 0.8 in 3 seconds adds 0.2 a second.
    image->SetFillAmount(image->GetFillAmount() + (end - start) / time * Time::DeltaTime());
    isMoving = image->GetFillAmount() < end && Time::GameTime() - startTime < time;
}

REFLECT(MoveImageFillAmount, Component) {
    type.field("image", &MoveImageFillAmount::image, Content | Lua)
        .field("start", &MoveImageFillAmount::start, Lua)
        .field("end", &MoveImageFillAmount::end, Lua)
        .field("time", &MoveImageFillAmount::time, Lua)
        .field("startTime", &MoveImageFillAmount::startTime, Lua)
        .field("isMoving", &MoveImageFillAmount::isMoving, Lua)
        .method("StartMove", &MoveImageFillAmount::StartMove, Lua)
        .method("Reset", &MoveImageFillAmount::Reset, Lua)
        .method("SetFillAmount", &MoveImageFillAmount::SetFillAmount, Lua);
}

}  // namespace helvon
