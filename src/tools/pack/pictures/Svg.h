#pragma once

#include <string_view>

#include "engine/render/Bitmap.h"

namespace helvon {

// With 0 for both sides, at the drawing's own size. Otherwise as large as fits into that size, in its proportions.
Bitmap RasteriseSvg(std::string_view svg, int width, int height);

}  // namespace helvon
