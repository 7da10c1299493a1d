#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlName.h"

namespace helvon {

// A picture for drawing. Any thread may make or drop one; it goes to the graphics card when it is first drawn, so it
// needs no window. Texels and texture coordinates count from the lower left corner.
class Texture : public Asset {
public:
    // Throws for a bitmap without pixels.
    explicit Texture(Bitmap bitmap);
    ~Texture() override;

    static int LiveCount();

    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // A place outside reads as the nearest edge.
    Color GetPixel(int x, int y) const;
    // Replaces the texels from that lower left corner on.
    void Write(const Bitmap& patch, int x, int y);

    // For the painter: binds it to the active unit, up to date and premultiplied.
    void Bind(bool withMipmaps);

    bool repeats = false;  // Otherwise its edges continue beyond it.

private:
    void UploadRows(int first, int end) const;

    Bitmap bitmap_;
    GlName glName_{GlName::Kind::Texture};
    int firstStaleRow_ = 0;
    int staleRowsEnd_ = 0;
    bool hasMipmaps_ = false;
};

}  // namespace helvon
