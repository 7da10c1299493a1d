#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Bitmap.h"
#include "tools/pack/Bakery.h"

namespace helvon {

// The recipe of a sprite or texture: layers, painted from the first to the last. Sizes are texels.
struct Picture {
    struct Layer {
        // One of these three.
        std::string svg;
        std::string file;  // SVG, PNG or JPEG.
        std::string emoji;
        int width = 0;  // With 0 for both, the layer has its natural size.
        int height = 0;
        int x = 0;  // From the picture's centre, rightward and upward.
        int y = 0;
        float saturation = 1;
        float opacity = 1;

        std::string fileBytes;
    };

    static Picture Read(const AssetRecipe& recipe, const Bakery& bakery);

    // Differs whenever the pixels may.
    std::string Fingerprint() const;
    Bitmap Paint() const;

    std::vector<Layer> layers;  // The first gives the picture its size.
    Vector4 border;
    Vector2 pivot{0.5F, 0.5F};
    float pixelsPerUnit = 100;
};

}  // namespace helvon
