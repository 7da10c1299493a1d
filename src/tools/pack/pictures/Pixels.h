#pragma once

#include "engine/render/Bitmap.h"

namespace helvon {

Bitmap Resized(const Bitmap& source, int width, int height);
// With 1 for both, nothing changes.
void Fade(Bitmap& bitmap, float saturation, float opacity);
// Blends `top` onto `bottom` with its upper left corner at that place. What sticks out is left away.
void PaintOver(Bitmap& bottom, const Bitmap& top, int left, int upper);
// The bitmap with its edge pixels repeated that far outward.
Bitmap Extruded(const Bitmap& source, int margin);

}  // namespace helvon
