#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace helvon {

// One emoji, which may be a sequence of characters, in a square of the system font's only size.
Bitmap PaintEmoji(const std::string& emoji);

}  // namespace helvon
